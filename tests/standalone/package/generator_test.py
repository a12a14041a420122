import itertools
import json
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PACKAGE = Path(__file__).resolve().parents[3] / "package"
sys.path.insert(0, str(PACKAGE))

from kit import build, catalogue, data, packing, sources


class Generator(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out, self.cache = folder / "out", folder / "cache"

    def generate(self, hash_seed):
        return subprocess.run([sys.executable, PACKAGE / "generate.py", "--out", self.out],
                              env=os.environ | {"PYTHONHASHSEED": hash_seed}, check=True,
                              stdout=subprocess.PIPE, text=True).stdout

    def test_makes_the_catalogues_media_and_then_has_nothing_to_do(self):
        self.generate("1")

        media = [record.path for record in catalogue.ROOT_IMAGES]
        for type_word in ("spine", "plist", "sound", "fnt", "strings"):
            media += catalogue.paths_of_type(type_word)
        self.assertEqual([path for path in media if not (self.out / path).exists()], [])

        self.assertIn(" 0 files written", self.generate("2"))

    def test_redoes_what_changed_or_is_missing_and_removes_what_is_gone(self):
        def run(**files):
            jobs = [build.ready_job(path, content) for path, content in files.items()]
            return build.run(jobs, self.out, self.cache)

        run(kept="1", changed="1", lost="1", dropped="1")
        (self.out / "lost").unlink()

        self.assertEqual(run(kept="1", changed="2", lost="1"), 2)
        self.assertEqual({file.name: file.read_text() for file in self.out.glob("[!.]*")},
                         {"kept": "1", "changed": "2", "lost": "1"})

    def test_merges_tables_and_refuses_contradictions(self):
        data.table("t.conf", {"a": {"x": 1}, "list": [1]})
        data.table("t.conf", {"a": {"x": 1, "y": 2}, "list": [2]})
        data.strings({"key": "text"})

        for mistake in (lambda: data.table("t.conf", {"a": {"x": 3}}),
                        lambda: data.strings({"key": "other"}),
                        lambda: data.strings({"link": "http://example.org"})):
            self.assertRaises(sources.SourceError, mistake)

        build.run(sources.collect_jobs(), self.out, self.cache)
        self.assertEqual(json.loads((self.out / "t.conf").read_text()),
                         {"a": {"x": 1, "y": 2}, "list": [1, 2]})

    def test_packs_around_pinned_frames_without_overlap(self):
        sizes = {index: (10 + index * 37 % 90, 10 + index * 53 % 70) for index in range(120)}
        (width, height), positions = packing.pack(sizes, {0: (125, 2), 1: (2, 976)})
        self.assertEqual((positions[0], positions[1]), ((125, 2), (2, 976)))

        boxes = [(x, y, x + sizes[key][0], y + sizes[key][1]) for key, (x, y) in positions.items()]
        self.assertEqual(len(boxes), len(sizes))
        self.assertTrue(all(box[2] <= width and box[3] <= height for box in boxes))
        for a, b in itertools.combinations(boxes, 2):
            self.assertTrue(a[2] < b[0] or b[2] < a[0] or a[3] < b[1] or b[3] < a[1], (a, b))

        self.assertIsNone(packing.pack({"wide": (3000, 10)}))


if __name__ == "__main__":
    unittest.main()
