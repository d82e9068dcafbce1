\ir ../../../demo/edoc/sat.sql
