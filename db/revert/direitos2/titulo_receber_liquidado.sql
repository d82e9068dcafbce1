-- The earlier bodies of the settlement routines are in git.
DROP FUNCTION kovra_fin.estorna_movimento_bancario(numeric);
DROP TRIGGER protege_movimento_bancario ON kovra_fin.movimento_bancario;
DROP FUNCTION kovra_fin.protege_movimento_bancario();
DROP TRIGGER recebimento_tem_movimento ON kovra_fin.recebimento_titulo;
DROP FUNCTION kovra_fin.recebimento_tem_movimento();
DROP TRIGGER protege_titulo_receber ON kovra_fin.titulo_receber;
DROP FUNCTION kovra_fin.protege_titulo_receber();
DROP FUNCTION kovra_fin.descricao_titulo_liquidado(kovra_fin.titulo_receber);
ALTER TABLE kovra_fin.movimento_bancario DROP COLUMN movimento_estornado;
