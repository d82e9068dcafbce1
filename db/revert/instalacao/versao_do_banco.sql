REVOKE SELECT ON sqitch.changes FROM kovra_user;
REVOKE USAGE ON SCHEMA sqitch FROM kovra_user;
