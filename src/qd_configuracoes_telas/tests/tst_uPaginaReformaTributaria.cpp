#include "PaginasDialogo.h"

#include <uPaginaReformaTributaria.h>

class TPaginaReformaTributariaTest : public TPaginasDialogoTest {};

TEST_F(TPaginaReformaTributariaTest, BaseRatesGoFromTheRowToTheEditsAndBack) {
    const TCasoColuna casos[] = {
        {"aliq_base_ibs_uf", "edtAliqBaseIBSUF", "0.1", "0,10", "17,7", "17.7"},
        {"aliq_base_ibs_mun", "edtAliqBaseIBSMun", "2", "2,00", "0", "0"},
        {"aliq_base_cbs", "edtAliqBaseCBS", "8.8", "8,80", "0,9", "0.9"},
    };
    VerificarIdaEVolta(casos);
}

TEST_F(TPaginaReformaTributariaTest, BaseRatesAcceptOnlyZeroToOneHundredOnLeaving) {
    Abrir();
    FDialogo->pgcConfiguracoes->setCurrentWidget(FDialogo->tbsReformaTributaria);
    FDialogo->show();
    VerificarPercentuais({"edtAliqBaseIBSUF", "edtAliqBaseIBSMun", "edtAliqBaseCBS"});
    Fotografar(FDialogo->tbsReformaTributaria, QStringLiteral("configuracoes_reforma_tributaria"));
}
