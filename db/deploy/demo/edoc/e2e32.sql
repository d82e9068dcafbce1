\ir ../../../demo/edoc/e2e32.sql
