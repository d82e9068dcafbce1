-- A settlement row keeps what it settled and goes only by cancelling its settlement, which
-- reverses what its movement carried and asks the user's right to cancel; what a title
-- receives stays within its value and charges; a bank movement carries exactly its rows,
-- keeps its origin, and only its routine writes a reversal.
\ir ../../packages/kovra_fin/liquidacao.sql
\ir ../../packages/kovra_fin/liquidacao_rotinas.sql
\ir ../../seguranca/titulo_receber.sql
