-- A note's titles that fall due on a weekend or holiday fall due on the next business day,
-- as a title typed by hand does.
\ir ../../packages/kovra_ven/nota_editor.sql
