\ir ../../../demo/edoc/kovra_nfe.sql
