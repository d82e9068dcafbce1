-- A manual receivable of a company that approves none is not left pending (its slip is refused
-- while it is): the title's creation trigger read again.
\ir ../../packages/kovra_fin/titulos_receber.sql
