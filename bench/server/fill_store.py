"""fill_store.py PACKAGE DATA COUNT: a store of COUNT accounts that have heroes, for the server's
benchmark. One veteran is made by the server's own seeds; the others are copies of him written
straight into the database, each with a name, a race and medals of his own. The first of them join
the townsfolk's league, which keeps room for a few more, and half of the others found leagues of
twenty."""

import json
import sqlite3
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
SERVER = Path(__file__).resolve().parents[2] / "server"
sys.path.insert(0, str(SERVER))

from base import registry  # noqa: E402
from base.call import Call  # noqa: E402
from base.game import Game  # noqa: E402
from base.package import Package  # noqa: E402
from base.store import SCHEMA, Store  # noqa: E402


TOWNSFOLKS_LEAGUE_MEMBERS, LEAGUE_MEMBERS = 40, 20


def template(package):
    """A veteran's document as the seeds fill it, and the leagues, in a store of its own, which goes
    with its folder, the database's journal and index with it."""
    registry.load_features(SERVER / "features")
    with tempfile.TemporaryDirectory() as folder:
        game = Game(Package(package), Store(Path(folder) / "template.db"), "veteran")
        with game.store:
            call = Call(game, "fill", None)
            call.enter_account("template")
            leagues = call.world("leagues")
            for league in leagues.values():
                league["members"].pop(str(call.player_id), None)
            return json.loads(json.dumps(call.account)), json.loads(json.dumps(leagues))


def found_leagues(leagues, player_ids):
    townsfolks = next(league for league in leagues.values() if "1" in league["members"])
    last_id = max(league["league_id"] for league in leagues.values())
    for player_id in player_ids[:TOWNSFOLKS_LEAGUE_MEMBERS]:
        townsfolks["members"][str(player_id)] = {"title": 0, "soldier_out_total": 0, "soldier_in_total": 0}
    founders = player_ids[TOWNSFOLKS_LEAGUE_MEMBERS:len(player_ids) // 2]
    for first in range(0, len(founders), LEAGUE_MEMBERS):
        league_id = last_id + 1 + first // LEAGUE_MEMBERS
        members = {str(each): {"title": 2 if index == 0 else 0, "soldier_out_total": index, "soldier_in_total": 0}
                   for index, each in enumerate(founders[first:first + LEAGUE_MEMBERS])}
        leagues[str(league_id)] = {**townsfolks, "league_id": league_id, "name": f"Watch {league_id}",
                                   "members": members, "requests": []}
    return leagues


def fill(package, data, count):
    data.mkdir(parents=True, exist_ok=True)
    document, leagues = template(package)
    database = sqlite3.connect(data / "accounts.db", isolation_level=None)
    database.executescript("PRAGMA journal_mode = WAL;" + SCHEMA)
    first, = database.execute("SELECT COALESCE(MAX(id) + 1, 10001) FROM players").fetchone()
    players, documents = [], []
    for player_id in range(first, first + count):
        document["hero"] |= {"hero_id": player_id % 3, "name": f"Warden {player_id}"}
        document["player_info"]["medal"] = (player_id * 37) % 1500
        players.append((player_id, f"bench {player_id}"))
        documents.append((f"account/{player_id}", json.dumps(document)))
    documents.append(("world/leagues", json.dumps(found_leagues(leagues, [each for each, _ in players]))))
    database.execute("BEGIN")
    database.executemany("INSERT INTO players VALUES (?, ?, NULL)", players)
    database.executemany("INSERT INTO documents VALUES (?, ?)", documents)
    database.execute("COMMIT")
    database.close()


if __name__ == "__main__":
    fill(Path(sys.argv[1]), Path(sys.argv[2]), int(sys.argv[3]))
