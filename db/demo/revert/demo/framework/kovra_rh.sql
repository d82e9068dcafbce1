-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_rh.funcionario CASCADE;
