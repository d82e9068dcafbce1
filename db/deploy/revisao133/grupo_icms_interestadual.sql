\ir ../../demo/notes/avulsa/grupo_icms_interestadual.sql
