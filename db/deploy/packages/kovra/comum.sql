\ir ../../../packages/kovra/comum.sql
