-- A closed incoming invoice is fixed; it reopens only through its routine.
\ir ../../schemas/kovra_mat/reabertura_nota_entrada.sql
\ir ../../seguranca/nota_entrada.sql
