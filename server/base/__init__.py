"""What every feature of the local server stands on. Features import from here."""

from base.fields import Code, Fields, Refusal
from base.registry import after_operation, before_request, login_members, operation, request, route, seed

__all__ = ["Code", "Fields", "Refusal", "after_operation", "before_request", "login_members",
           "operation", "request", "route", "seed"]
