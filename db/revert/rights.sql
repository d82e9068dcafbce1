-- back to the application role's whole reach
\ir ../acesso.sql
