\ir ../../../demo/framework/kovra_rh.sql
