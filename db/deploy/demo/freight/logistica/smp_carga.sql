\ir ../../../../demo/freight/logistica/smp_carga.sql
