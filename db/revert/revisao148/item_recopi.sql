-- The view's previous body is in git (the change before this one). A view cannot lose
-- columns in place, so the item's column stays with it; nothing before this change reads
-- or writes it.
SELECT 1;
