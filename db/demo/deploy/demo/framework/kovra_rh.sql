\ir ../../../framework/kovra_rh.sql
