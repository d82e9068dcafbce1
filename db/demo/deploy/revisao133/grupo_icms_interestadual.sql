\ir ../../notes/avulsa/grupo_icms_interestadual.sql
