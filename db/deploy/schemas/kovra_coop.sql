-- The tables of kovra_coop, each whole in its own file, a table after those it refers to.
\ir ../../schemas/kovra_coop/propriedade_rural.sql
