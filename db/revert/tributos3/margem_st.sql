-- The routine's and the view's previous bodies are in git (the change before this one). A view
-- cannot lose columns in place, so the item's column stays with it; nothing before this change
-- reads it but by name.
SELECT 1;
