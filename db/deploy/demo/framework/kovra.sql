\ir ../../../demo/framework/kovra.sql
