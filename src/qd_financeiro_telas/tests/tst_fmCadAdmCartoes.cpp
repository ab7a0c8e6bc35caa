// The card administrators' registry: name and CNPJ checked before anything
// is written, a new administrator stored as type 'A' with IE indicator 9,
// a postal code the registry lacks clearing the address, and the ledger
// account and collection agent required where the ledger takes card
// receivables.
#include <fmCadAdmCartoes.h>

#include "TelaCadastro.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dmClientesMD.h>
#include <dmConfig.h>
#include <ztDBEdits.h>

#include <QPointer>

#include <gtest/gtest.h>

namespace tst_fmCadAdmCartoes_impl {

class TfrmCadAdmCartoesTest : public TTelaCadastro {
protected:
    TfrmCadAdmCartoesTest() : TTelaCadastro({"ADM_CARTOES"}) {}
    TfrmCadAdmCartoes* Abrir() { return TTelaCadastro::Abrir<TfrmCadAdmCartoes>(); }
    static void Campo(TfrmCadAdmCartoes* f, const char* Nome, const QString& Valor) {
        f->Clientes()->GetDataSet().FieldByName(QLatin1String(Nome)).SetAsString(Valor);
    }
};

}  // namespace tst_fmCadAdmCartoes_impl

using namespace tst_fmCadAdmCartoes_impl;

// Each name and CNPJ typed for a new administrator: refused with its
// message and nothing stored, or stored trimmed as an administrator.
TEST_F(TfrmCadAdmCartoesTest, NameAndCnpjCheckedBeforeSaving) {
    const struct {
        QString Nome, CNPJ;
        QString Resultado;  // the refusal, or the row stored
    } casos[] = {
        {QStringLiteral("AB"), QString(), QStringLiteral("Informe a Razão Social da administradora corretamente.")},
        {QStringLiteral("  AB  "), QString(), QStringLiteral("Informe a Razão Social da administradora corretamente.")},
        {QStringLiteral("GETNET"), QStringLiteral("11111111111111"), QStringLiteral("CNPJ inválido")},
        {QStringLiteral("GETNET"), QString(), QStringLiteral("GETNET||A|9")},
        {QStringLiteral("  STONE  "), QStringLiteral("16501555000157"), QStringLiteral("STONE|16501555000157|A|9")},
    };
    auto* f = Abrir();
    for (const auto& c : casos) {
        Executar(QStringLiteral("delete from cliente"));
        f->actDataSetInsert->Execute();
        EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("(Auto)"));
        Campo(f, "anome", c.Nome);
        Campo(f, "acgc", c.CNPJ);
        const QString recusa = Gravar(f);
        const QString gravado = Linhas(QStringLiteral("select anome || '|' || coalesce(acgc, '') || '|' || "
                                                      "tipo_cadastro || '|' || ind_ie from cliente"));
        if (c.Resultado.contains(u'|')) {
            EXPECT_EQ(recusa, QStringLiteral("<0 caixas>")) << c.Nome.toStdString();
            EXPECT_EQ(gravado, c.Resultado);
            EXPECT_EQ(f->edtCodigo->Text(), Linhas(QStringLiteral("select acodcliente from cliente")));
        } else {
            EXPECT_EQ(recusa, c.Resultado) << c.Nome.toStdString();
            EXPECT_EQ(gravado, QString()) << c.Nome.toStdString();
            f->actDataSetCancel->Execute();
        }
    }
    FotografarWidget(*f, QStringLiteral("fmCadAdmCartoes"));
}

// A postal code the registry lacks clears the address typed before it.
TEST_F(TfrmCadAdmCartoesTest, UnknownPostalCodeClearsTheAddress) {
    // The registry alone answers: no look-up on the web.
    QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=1\r\n[miscelaneas]\r\nconsultar_cep_auto=0\r\n");
    LiberarLocalConfig();
    auto* f = Abrir();
    f->actDataSetInsert->Execute();
    TDataSet& d = f->Clientes()->GetDataSet();
    const auto endereco = [&] {
        QStringList r;
        for (const char* c : {"aendereco", "abairro", "acidade", "auf", "cod_municipio"})
            r << d.FieldByName(QLatin1String(c)).AsString();
        return r.join(u'|');
    };
    for (const auto& [c, v] : {std::pair{"aendereco", "RUA A"}, std::pair{"abairro", "CENTRO"},
                               std::pair{"acidade", "VALINHOS"}, std::pair{"auf", "SP"},
                               std::pair{"cod_municipio", "3556206"}})
        Campo(f, c, QString::fromLatin1(v));
    const QString digitado = endereco();
    EXPECT_EQ(digitado.count(u'|'), 4);
    f->edtCEPExit();
    EXPECT_EQ(endereco(), digitado) << "no postal code typed: nothing changes";
    Campo(f, "acep", QStringLiteral("99999999"));
    f->edtCEPExit();
    EXPECT_EQ(endereco(), QStringLiteral("||||"));
}

// Where the ledger takes card receivables, the account must lie under the
// administrators' branch and the agent must have its own account.
TEST_F(TfrmCadAdmCartoesTest, LedgerAccountAndAgentRequiredWithPersonalisation4) {
    Config->SetCodCliente(4);
    struct TVolta {
        ~TVolta() { Config->SetCodCliente(0); }
    } volta;
    Executar(QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, codigo_cicc) "
                            "values (901, '1.1.01.04.01', 'CARTOES A RECEBER', 'D', 'S', '1.1.01.04.01')"));
    Executar(QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, conta_mae_id) "
                            "values (902, '1.1.01.04.01.01', 'REDE A RECEBER', 'D', 'A', 901)"));
    Executar(QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao) "
                            "values (903, '3.1.01', 'ALUGUEL', 'D', 'A')"));
    // Where customers' own accounts are made.
    Executar(QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, codigo_cicc) "
                            "values (904, '1.1.02', 'CLIENTES', 'D', 'S', '1.1.02')"));
    Executar(QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, acodempresa, conta_agente_cob_id) "
                            "values (21, 'BANCO COM CONTA', '001', '1', 902)"));
    Executar(QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, acodempresa) "
                            "values (22, 'BANCO SEM CONTA', '001', '1')"));
    auto* f = Abrir();
    EXPECT_TRUE(f->edtCodContaFinanc->isVisible());
    f->actDataSetInsert->Execute();
    Campo(f, "anome", QStringLiteral("REDE"));
    EXPECT_EQ(Gravar(f), QStringLiteral("Informe a conta financeira"));
    f->edtCodContaFinanc->SetText(QStringLiteral("3.1.01"));
    EXPECT_EQ(Gravar(f), QStringLiteral("Conta financeira inválida"));
    f->edtCodContaFinanc->SetText(QStringLiteral("1.1.01.04.01.01"));
    EXPECT_EQ(Gravar(f), QStringLiteral("Informe o Agente de Cobrança"));
    f->edtCodigoAgenteCobranca->SetText(QStringLiteral("22"));
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { f->edtCodigoAgenteCobrancaExit(); }),
              QStringLiteral("Agente de cobrança não está com a conta financeira configurada."));
    Campo(f, "agente_cobranca_id", QStringLiteral("21"));
    f->edtCodigoAgenteCobrancaExit();
    EXPECT_EQ(f->edtNomeAgenteCobranca->Text(), QStringLiteral("BANCO COM CONTA"));
    EXPECT_EQ(Gravar(f), QStringLiteral("<0 caixas>"));
    EXPECT_EQ(Linhas(QStringLiteral("select conta_adm_cartao_id || '|' || agente_cobranca_id from cliente")),
              QStringLiteral("902|21"));
}
