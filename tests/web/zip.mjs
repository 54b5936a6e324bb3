// A zip archive read back: its members by jszip, which checks each member's
// CRC-32, and the date and time each central directory entry gives, read
// field by field, as an unzipping program shows them.
import JSZip from "jszip";

// [{name, bytes, modified: {year, month, day, hour, minute, second}}] in the
// archive's order.
export async function readZip(data) {
  const archive = await JSZip.loadAsync(data, {checkCRC32: true});
  const dates = modifiedDates(data);
  const members = [];
  for (const [name, entry] of Object.entries(archive.files))
    members.push({name, bytes: Buffer.from(await entry.async("uint8array")), modified: dates[name]});
  return members;
}

// Each central directory entry's MS-DOS date and time, by member name.
function modifiedDates(data) {
  const end = data.lastIndexOf(Buffer.from([0x50, 0x4b, 0x05, 0x06]));
  if (end < 0) throw new Error("no end of central directory");
  let at = data.readUInt32LE(end + 16);
  const dates = {};
  for (let k = data.readUInt16LE(end + 10); k > 0; --k) {
    if (data.readUInt32LE(at) !== 0x02014b50) throw new Error(`no directory entry at ${at}`);
    const time = data.readUInt16LE(at + 12), date = data.readUInt16LE(at + 14);
    const nameLength = data.readUInt16LE(at + 28);
    const name = data.toString("utf8", at + 46, at + 46 + nameLength);
    dates[name] = {year: 1980 + (date >> 9), month: date >> 5 & 15, day: date & 31,
                   hour: time >> 11, minute: time >> 5 & 63, second: 2 * (time & 31)};
    at += 46 + nameLength + data.readUInt16LE(at + 30) + data.readUInt16LE(at + 32);
  }
  return dates;
}
