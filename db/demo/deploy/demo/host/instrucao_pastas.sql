\ir ../../../host/instrucao_pastas.sql
