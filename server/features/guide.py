"""The tutorial. Its progress lies in the client's own document; the server only notes milestones."""

from base import request, seed

STORED_LESSONS = range(3, 34)


@seed("veteran")
def tutorial_done(call):
    call.account["save"] |= {"guideVersion": 4, "guideTrigger": list(STORED_LESSONS)}


@request("RecordGuideStep")
def record_milestone(call):
    call.account["guide_step"] = call.body.int("step")
