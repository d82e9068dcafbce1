-- The previous body of VALORES_DO_DIA (which read the rate and what was paid of the title
-- itself) is in git, with the browser's statement that called it so.
SELECT 1;
