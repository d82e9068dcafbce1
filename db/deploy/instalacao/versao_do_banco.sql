-- The host checks at login that its database carries the plan's changes it was built with:
-- the clerks read which changes are in (Sqitch's record of them), nothing else of it.
GRANT USAGE ON SCHEMA sqitch TO kovra_user;
GRANT SELECT ON sqitch.changes TO kovra_user;
