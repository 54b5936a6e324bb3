// An X server of the test's own, with no screen behind it, on a display
// number it picks itself (-displayfd), so that runs beside one another never
// share one.
import {spawn} from "node:child_process";

export function startXvfb() {
  const server = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x1100x24", "-nolisten", "tcp"],
                       {stdio: ["ignore", "ignore", "pipe", "pipe"]});
  let log = "";
  server.stderr.on("data", data => { log += data; });
  const stop = () => {
    process.off("exit", stop);
    if (server.exitCode === null) server.kill();
  };
  // Stopped with the test too, when a signal ends it.
  process.on("exit", stop);
  for (const signal of ["SIGINT", "SIGTERM"])
    if (!process.listenerCount(signal)) process.once(signal, () => process.exit(1));
  return new Promise((resolve, reject) => {
    let number = "";
    server.stdio[3].on("data", data => {
      number += data;
      if (number.includes("\n")) resolve({display: `:${number.trim()}`, stop});
    });
    server.on("exit", code => reject(new Error(`Xvfb ended with ${code}: ${log}`)));
  });
}
