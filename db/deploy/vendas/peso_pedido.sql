-- An order's weight on the load-list screens counts what was ordered until it is weighed.
\ir ../../packages/kovra_ven/funcoes_romaneio.sql
