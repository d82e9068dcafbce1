\ir ../../../demo/fiscalnotes/kovra_fis.sql
