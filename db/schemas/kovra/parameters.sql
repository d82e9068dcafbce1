-- The installation's name (the smallest name, upper-cased).
CREATE TABLE kovra.parameters (
  name varchar(100)
);
