// The card administrators' registry: name and CNPJ checked before anything
// is written, a new administrator stored as type 'A' with IE indicator 9,
// a postal code the registry lacks clearing the address, and the ledger
// account and collection agent required where the ledger takes card
// receivables; the administrator's own financial account approved once and
// opened; the agent's and the ledger account's searches.
#include <fmCadAdmCartoes.h>

#include "TelaCadastro.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dmClientesMD.h>
#include <dmConfig.h>
#include <fmCadClientes.h>
#include <fmDlgPesquisaCobranca.h>
#include <frEndereco.h>
#include <ztButton.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QPushButton>

#include <QPointer>

#include <gtest/gtest.h>

namespace tst_fmCadAdmCartoes_impl {

class TfrmCadAdmCartoesTest : public TTelaCadastro {
protected:
    TfrmCadAdmCartoesTest() : TTelaCadastro({"ADM_CARTOES", "APROVARCRED", "PROPR_CONTA_CLI", "CAD_AGENTES_COB"}) {}
    ~TfrmCadAdmCartoesTest() override { TfrmCadClientes::Servicos() = TfrmCadClientes::ServicosPadrao(); }
    TfrmCadAdmCartoes* Abrir() { return TTelaCadastro::Abrir<TfrmCadAdmCartoes>(); }
    // Administrator 30 of the current company, opened by its code.
    TfrmCadAdmCartoes* AbrirRede() {
        Executar(
            QStringLiteral("insert into cliente (acodcliente, anome, tipo_cadastro, ind_ie, acodempresa) values "
                           "(30, 'REDE CARTOES', 'A', '9', '1')"));
        auto* f = Abrir();
        f->edtCodigo->SetText(QStringLiteral("30"));
        f->edtCodigoExit();
        return f;
    }
    QString Clicar(QPushButton* Botao) {
        return QdTeste::Recusa(Caixas, [&] { Botao->click(); });
    }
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
        const QString gravado =
            Linhas(QStringLiteral("select anome || '|' || coalesce(acgc, '') || '|' || "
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
    for (const auto& [c, v] :
         {std::pair{"aendereco", "RUA A"}, std::pair{"abairro", "CENTRO"}, std::pair{"acidade", "VALINHOS"},
          std::pair{"auf", "SP"}, std::pair{"cod_municipio", "3556206"}})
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
    Executar(
        QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, codigo_cicc) "
                       "values (901, '1.1.01.04.01', 'CARTOES A RECEBER', 'D', 'S', '1.1.01.04.01')"));
    Executar(
        QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, conta_mae_id) "
                       "values (902, '1.1.01.04.01.01', 'REDE A RECEBER', 'D', 'A', 901)"));
    Executar(
        QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao) "
                       "values (903, '3.1.01', 'ALUGUEL', 'D', 'A')"));
    // Where customers' own accounts are made.
    Executar(
        QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, codigo_cicc) "
                       "values (904, '1.1.02', 'CLIENTES', 'D', 'S', '1.1.02')"));
    Executar(
        QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, acodempresa, conta_agente_cob_id) "
                       "values (21, 'BANCO COM CONTA', '001', '1', 902)"));
    Executar(
        QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, acodempresa) "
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

// "Aprov. Cred." makes the administrator's account once, as the customers'
// registry does: not while the row is being changed, and the second time
// only says so; "Conta" opens it once it exists.
TEST_F(TfrmCadAdmCartoesTest, CreditApprovedOnceAndTheAccountOpened) {
    Executar(
        QStringLiteral("insert into contas (id, nome, tipo, acodempresa) values (40, 'ADMINISTRADORAS', 'G', '1')"));
    auto* f = AbrirRede();
    int assistentes = 0;
    QList<int> abertas;
    TfrmCadClientes::Servicos().AprovarCredito = [&](Currency& Limite, QVariant& Grupo) {
        ++assistentes;
        Limite = Currency(2500);
        Grupo = 40;
        return true;
    };
    TfrmCadClientes::Servicos().PropriedadesConta = [&](int Conta) { abertas << Conta; };
    EXPECT_EQ(Clicar(f->btnContaDoCliente), QStringLiteral("Este cliente ainda não tem conta"));
    f->Clientes()->GetDataSet().Edit();
    EXPECT_EQ(Clicar(f->btnAprovCred), QString::fromUtf8("Você deve salvar antes de aprovar o crédito"));
    f->actDataSetCancel->Execute();
    EXPECT_EQ(assistentes, 0);
    EXPECT_EQ(Clicar(f->btnAprovCred), QStringLiteral("<0 caixas>"));
    EXPECT_EQ(Linhas(QStringLiteral("select nome || '|' || numero || '|' || tipo || '|' || cast(limite as "
                                    "varchar(20)) || '|' || check_limite || '|' || grupo_id || '|' || id from "
                                    "contas where cliente_id = 30")),
              Linhas(QStringLiteral("select 'C/0030|30|D|2500.00|T|40|' || id from contas where cliente_id = 30")));
    EXPECT_EQ(Clicar(f->btnAprovCred), QString::fromUtf8("O crédito deste cliente já foi aprovado"));
    EXPECT_EQ(assistentes, 1);
    EXPECT_EQ(Clicar(f->btnContaDoCliente), QStringLiteral("<0 caixas>"));
    EXPECT_EQ(abertas, QList<int>{Linhas(QStringLiteral("select id from contas where cliente_id = 30")).toInt()});
}

// Each button refused without its right, the account's with the right's own description.
TEST_F(TfrmCadAdmCartoesTest, AccountButtonsNeedTheirRights) {
    Executar(
        QStringLiteral("update cadprog set adescprograma = 'Propriedades da conta' "
                       "where acodprograma = 'PROPR_CONTA_CLI'"));
    auto* f = AbrirRede();
    const struct {
        const char* Programa;
        QPushButton* Botao;
        QString Recusa;
    } casos[] = {
        {"APROVARCRED", f->btnAprovCred, QStringLiteral("Acesso negado")},
        {"PROPR_CONTA_CLI", f->btnContaDoCliente,
         QString::fromUtf8("Acesso negado. Por favor, solicite acesso à opção \"Propriedades da conta\" ao "
                           "Administrador do sistema")},
    };
    for (const auto& c : casos) {
        GravarDireitos(9, "FFFFFF", QString::fromLatin1(c.Programa));
        Logar(9);
        EXPECT_TRUE(Clicar(c.Botao).startsWith(c.Recusa)) << c.Programa << ": " << Clicar(c.Botao).toStdString();
        Direitos("TTTTTT", 9);
    }
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from contas where cliente_id = 30")), QStringLiteral("0"));
}

// The agent chosen in its search is the row's; one without its ledger
// account is refused and leaves the row without agent.
TEST_F(TfrmCadAdmCartoesTest, AgentSearchTakesOnlyAnAgentWithItsAccount) {
    Config->SetCodCliente(4);
    struct TVolta {
        ~TVolta() { Config->SetCodCliente(0); }
    } volta;
    Executar(
        QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao) "
                       "values (902, '1.1.01.04.01.01', 'REDE A RECEBER', 'D', 'A')"));
    Executar(
        QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, acodempresa, conta_agente_cob_id) "
                       "values (21, 'BANCO COM CONTA', '001', '1', 902)"));
    Executar(
        QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, acodempresa) "
                       "values (22, 'BANCO SEM CONTA', '001', '1')"));
    auto* f = AbrirRede();
    QdTeste::TModalRoteirizado modal;
    const auto escolher = [&](const char* Nome) {
        modal.Esperar([Nome](TForm& Tela) {
            auto& p = dynamic_cast<TfrmDlgPesquisaAgentesCobranca&>(Tela);
            p.cboCampo->setCurrentIndex(TfrmDlgPesquisaCodDesc::CampoPorDescricao);
            emit p.cboCampo->activated(TfrmDlgPesquisaCodDesc::CampoPorDescricao);
            p.edtWhat->SetText(QString::fromLatin1(Nome));
            p.btnPesquisar->Click();
            EXPECT_EQ(p.Query1.RecordCount(), 1) << Nome;
            p.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return int(p.ModalResult());
        });
        return QdTeste::Recusa(Caixas, [&] { f->spdFindAgenteCobranca->click(); });
    };
    TDataSet& d = f->Clientes()->GetDataSet();
    EXPECT_EQ(escolher("BANCO SEM CONTA"),
              QStringLiteral("Agente de cobrança não está com a conta financeira configurada."));
    EXPECT_TRUE(d.FieldByName(QStringLiteral("agente_cobranca_id")).IsNull());
    EXPECT_EQ(f->edtNomeAgenteCobranca->Text(), QString());
    EXPECT_EQ(escolher("BANCO COM CONTA"), QStringLiteral("<0 caixas>"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("agente_cobranca_id")).AsInteger(), 21);
    EXPECT_EQ(f->edtNomeAgenteCobranca->Text(), QStringLiteral("BANCO COM CONTA"));
    FotografarWidget(*f, QStringLiteral("fmCadAdmCartoes_personalizacao4"));
}
