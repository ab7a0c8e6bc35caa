// The fixture of the store-credit tests: the returns' fixture with a station
// file (the credit-voucher printer is read from it), the user's data folder
// in a private temporary one, customer 10 holding CPF 52998224725 with
// 150,00 of credit, all of it refundable, and the store's cash account 30
// with 1.000,00.
#pragma once

#include "BancoDevolucoes.h"

#include <QdTesting.h>
#include <dmConfig.h>
#include <uQD_Proc.h>

class TBancoCreditosDevolucao : public TBancoDevolucoes {
protected:
    TBancoCreditosDevolucao() {
        qputenv("XDG_DATA_HOME", FDados.Caminho().toUtf8());
        ArquivoConfig = FEstacao.Arquivo(QStringLiteral("qd_config.ini"));
        QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=1\r\n");
        Executar(QStringLiteral("update cliente set acpf = '52998224725' where acodcliente = 10"));
        Executar(QStringLiteral("insert into creditos (id, cpf_cnpj, vr_saldo, vr_ressarcivel) values (5, "
                                "'52998224725', 150, 150)"));
        Executar(QStringLiteral("insert into creditos_lanc (id, credito_id, cod_op, acodempresa, dh_lanc, valor, "
                                "vr_ressarcivel) values (41, 5, '01', '1', '2026-12-09 10:00', 150, 150)"));
        Executar(QStringLiteral("set generator gen_creditos_lanc_id to 100"));
        Executar(QStringLiteral("insert into contas (id, nome, numero, saldo, saldoinicial, datacriacao, "
                                "data_ult_mov, tipo, permite_saldo_negat, limite, check_limite, bloqueada, "
                                "acodempresa) values (30, 'CAIXA LOJA', '1', 1000, 1000, '2026-01-01', "
                                "'2026-01-01', 'D', 'F', 0, 'F', 'F', '1')"));
    }
    ~TBancoCreditosDevolucao() override {
        LiberarLocalConfig();
        ArquivoConfig = QString();
        qunsetenv("XDG_DATA_HOME");
    }

    QdTeste::TPastaTemporaria FDados;
    QdTeste::TPastaTemporaria FEstacao;
};
