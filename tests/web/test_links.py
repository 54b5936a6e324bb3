"""The result list's download links are made when they are used: a run makes
no blob address, a link makes its own when the focus or the pointer first
comes to it (it then downloads the file, as the workflow's tests check), and
a new list gives back the addresses of the one before."""
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

from page import PageTest, main

COUNT = """
window.made = []; window.revoked = [];
const make = URL.createObjectURL, revoke = URL.revokeObjectURL;
URL.createObjectURL = blob => { const url = make(blob); made.push([url, blob.size]); return url; };
URL.revokeObjectURL = url => { revoked.push(url); revoke(url); };
"""


class Links(PageTest):
    def run_pca(self):
        for button in ["BtnNew", "BtnInit", "BtnPCA"]:
            self.click(button)
        return self.listed_files()

    def link(self, name):
        return self.driver.find_element(By.CSS_SELECTOR, f'#ResultFiles a[download="{name}"]')

    def test_links_are_made_when_used(self):
        self.driver.execute_script(COUNT)
        listed = dict(self.run_pca())
        self.assertEqual(self.driver.execute_script("return made"), [])
        self.driver.execute_script("arguments[0].focus()", self.link("Omega.txt"))
        ActionChains(self.driver).move_to_element(self.link("pca-results.zip")).click_and_hold() \
            .release().perform()
        made = self.driver.execute_script("return made")
        self.assertEqual(len(made), 2)
        omega, zip_file = made
        self.assertEqual(self.link("Omega.txt").get_attribute("href"), omega[0])
        self.assertIn(f"{omega[1]} bytes", listed["Omega.txt"])
        self.assertGreater(zip_file[1], sum(int(text.split()[-3].replace(",", ""))
                                            for text in listed.values()))
        # Used again, a link keeps its address.
        self.driver.execute_script("arguments[0].blur(); arguments[0].focus()",
                                   self.link("Omega.txt"))
        self.assertEqual(len(self.driver.execute_script("return made")), 2)
        self.run_pca()
        self.assertEqual(sorted(self.driver.execute_script("return revoked")),
                         sorted(url for url, _ in made))
        self.assertEqual(self.link("Omega.txt").get_attribute("href"), self.driver.execute_script(
            "return location.href.split('#')[0] + '#'"))


if __name__ == "__main__":
    main()
