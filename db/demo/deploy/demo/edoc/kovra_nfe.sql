\ir ../../../edoc/kovra_nfe.sql
