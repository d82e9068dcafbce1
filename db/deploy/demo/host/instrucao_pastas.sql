\ir ../../../demo/host/instrucao_pastas.sql
