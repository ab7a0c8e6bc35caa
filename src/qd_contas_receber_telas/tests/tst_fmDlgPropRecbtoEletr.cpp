#include "BancoReceber.h"

#include <QdFotos.h>
#include <fmDlgPropRecbtoEletr.h>
#include <ztDBEdits.h>

#include <gtest/gtest.h>

namespace tst_fmDlgPropRecbtoEletr_impl {

// An administrator (customer 50) with two terminals, a brand, and receipts:
// a credit sale of 1 000,00 in 3 by the administrator at 2,5 % plus 1,2 %
// anticipation; a debit in 0 instalments; one with codes outside the tables
// and no customer or administrator.
class TPropRecbtoEletrTest : public TBancoReceber {
protected:
    TPropRecbtoEletrTest() {
        for (const char* sql : {
                 "insert into cliente (acodcliente, anome, acodempresa, tipo_cadastro) values (50, 'REDE CARTOES SA', '1', 'A')",
                 "insert into pos (id, nome, serial, adm_cartao_id) values (7, 'BALCAO', 'SN123', 50)",
                 "insert into pos (id, nome, serial, adm_cartao_id) values (9, 'CAIXA 2', 'SN999', 50)",
                 "insert into cartoes_bandeiras (id, descricao) values (1, 'VISA')",
                 "insert into recbto_eletr (id, dh_transacao, adm_id, cliente_id, num_aut, nsu, tipo, tipo_parcelamento, "
                 "num_parcelas, status, bandeira_id, vr_venda, perc_taxa_adm, perc_taxa_antecip, vr_liq, caixa_id, "
                 "sessao_id) values (1, '2026-12-10 14:35:00', 50, 7, 'A1B2C3', '000123456', 'CC', 'A', 3, 'A', 1, "
                 "1000, 2.5, 1.2, 963, 4, 321)",
                 "insert into recbto_eletr (id, dh_transacao, adm_id, cliente_id, tipo, tipo_parcelamento, num_parcelas, "
                 "status, vr_venda, perc_taxa_adm, perc_taxa_antecip, vr_liq) values (2, '2026-12-11 09:00:00', 50, 7, "
                 "'CD', 'L', 0, 'P', 200, 1, 0, 198)",
                 "insert into recbto_eletr (id, tipo, tipo_parcelamento, num_parcelas, status, vr_venda, vr_liq) "
                 "values (3, 'ZZ', 'X', 2, 'Q', 50, 50)",
             })
            Executar(QString::fromLatin1(sql));
    }
    // The dialog's fields as shown: "caption=text".
    static QStringList Campos(TfrmDlgPropRecbtoEletr& D) {
        QStringList t;
        for (TDBEdit* e : D.Campos) t << e->objectName().mid(3) + u'=' + e->text().trimmed();
        return t;
    }
};

}  // namespace tst_fmDlgPropRecbtoEletr_impl

using namespace tst_fmDlgPropRecbtoEletr_impl;

// Names, descriptions, fees of the sale, the instalment of the net amount and
// the terminal; the first of an administrator's two terminals.
TEST_F(TPropRecbtoEletrTest, AReceiptShowsItsNamesFeesAndInstalment) {
    auto* d = Abrir<TfrmDlgPropRecbtoEletr>();
    d->Abrir(1);
    EXPECT_EQ(Campos(*d), (QStringList{
                              "DH_TRANSACAO=10/12/2026 14:35:00", "NOME_ADM=REDE CARTOES SA",
                              "NOME_CLIENTE=MARIA APARECIDA DOS SANTOS LTDA", "NUM_AUT=A1B2C3", "NSU=000123456",
                              QString::fromUtf8("TIPO=Cartão de Crédito"), "TIPO_PARCELAMENTO=Administradora",
                              "NUM_PARCELAS=3", "STATUS=Aprovado", "BANDEIRA=VISA", "VR_VENDA=1.000,00",
                              "TX_ADM=2,50%", "VR_LIQ=963,00", "VR_PARCELA=321,00", "CAIXA_ID=004", "SESSAO_ID=000321",
                              "VR_TX_ADM=25,00", "TX_ANTECIP=1,20%", "VR_TX_ANTECIP=12,00", "POS=007 - BALCAO (SN123)",
                          }));
    FotografarWidget(*d, QStringLiteral("propriedades_recebimento_eletronico"));
}

// No instalments reads as one; codes outside the tables, a missing customer,
// administrator and terminal show empty texts.
TEST_F(TPropRecbtoEletrTest, ZeroInstalmentsAndUnknownCodesShowPlainly) {
    TPropRecbtoEletrModel m;
    m.Abrir(2);
    EXPECT_EQ(m.GetDados().FieldByName(QStringLiteral("VR_PARCELA")).DisplayText(), QStringLiteral("198,00"));
    EXPECT_EQ(m.GetDados().FieldByName(QStringLiteral("TIPO_PARCELAMENTO")).AsString().trimmed(), QStringLiteral("Loja"));
    m.Abrir(3);
    for (const char* c : {"TIPO", "TIPO_PARCELAMENTO", "STATUS", "NOME_ADM", "NOME_CLIENTE", "POS", "BANDEIRA"})
        EXPECT_EQ(m.GetDados().FieldByName(QLatin1String(c)).AsString().trimmed(), QString()) << c;
    EXPECT_EQ(m.GetDados().FieldByName(QStringLiteral("VR_PARCELA")).DisplayText(), QStringLiteral("25,00"));
    m.Abrir(99);
    EXPECT_TRUE(m.GetDados().IsEmpty());
}
