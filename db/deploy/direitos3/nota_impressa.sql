-- The company's form sequence only moves forward; a printed note keeps its number and is
-- cancelled, not deleted.
\ir ../../seguranca/nota_impressa.sql
