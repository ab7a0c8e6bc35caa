// The collection registries opened from their actions on the demo database:
// the company's agents with their bank and instructions (another company's
// agent is not found), a new agent's code shown once saved, the ledger
// account asked under personalisation 4 only; the instructions, whose code is one bank's (another bank's instruction of
// the same code is never touched), refused in Portuguese when the code is
// not two characters or the description or bank is blank; the instruction
// search of one bank or of all.
#include "HubDemo.h"

#include "../../qd_telas_base/tests/BancoTelas.h"
#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dmAgentesCobranca.h>
#include <dmConfig.h>
#include <dmContasContabeis.h>
#include <dmInstrucoesCobranca.h>
#include <fmCadAgentesCobranca.h>
#include <fmCadInstrucoesCobranca.h>
#include <fmDlgPesquisaCobranca.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_uTelasCobrancaCadastros_impl {

struct TAcessoInstrucoes : TfrmCadInstrucoesCobranca {
    using TfrmCadInstrucoesCobranca::edtCodigoExit;
};
struct TAcessoAgentes : TfrmCadAgentesCobranca {
    using TfrmCadAgentesCobranca::edtCodigoExit;
};

class TTelasCobrancaCadastrosTest : public THubDemo {
protected:
    ~TTelasCobrancaCadastrosTest() override { delete FTela.data(); }
    template <class T>
    T* Abrir(const char* Acao, const char* Nome) {
        TAction* a = MainFormController->Acao(QLatin1String(Acao));
        a->SetVisible(true);
        a->SetEnabled(true);
        EXPECT_TRUE(a->Execute());
        auto* f = Aberta<T>(Nome);
        FTela = f;
        if (f) { EXPECT_TRUE(QdTeste::Ativar(f)); }
        return f;
    }
    TfrmCadInstrucoesCobranca* AbrirInstrucoes() {
        return Abrir<TfrmCadInstrucoesCobranca>("actAbrirCadInstrucoesCobranca", "frmCadInstrucoesCobranca");
    }
    TfrmCadAgentesCobranca* AbrirAgentes() {
        return Abrir<TfrmCadAgentesCobranca>("actAbrirCadAgentesCobranca", "frmCadAgentesCobranca");
    }
    // The agent of the code typed, as leaving the code loads it; the message of a refusal.
    QString CarregarAgente(TfrmCadAgentesCobranca& F, const QString& Codigo) {
        F.edtCodigo->SetText(Codigo);
        return QdTeste::Recusa(Caixas, [&] { (F.*&TAcessoAgentes::edtCodigoExit)(); });
    }
    static void Digitar(QWidget* Campo, const QString& Texto) {
        Campo->setFocus();
        QTest::keyClicks(Campo, Texto);
    }
    // A new instruction typed as the user types it; the message of a refusal.
    QString Incluir(TfrmCadInstrucoesCobranca& F, const QString& Codigo, const QString& Descricao,
                    const QString& Banco) {
        F.actDataSetInsert->Execute();
        QTest::keyClicks(F.edtCodigo, Codigo);
        F.edtDescricao->setFocus();
        QTest::keyClicks(F.edtDescricao, Descricao);
        F.edtCodBanco->setFocus();
        QTest::keyClicks(F.edtCodBanco, Banco);
        F.edtDescricao->setFocus();
        F.AtualizarAcoes();
        return QdTeste::Recusa(Caixas, [&] { F.actDataSetPost->Execute(); });
    }
    QString Instrucoes(const char* Banco) {
        return Linhas(QStringLiteral("select codigo, descricao from instrucoes_cobranca where acodbanco = :b order by "
                                     "codigo"),
                      {{QStringLiteral("b"), QString::fromLatin1(Banco)}});
    }

    QPointer<QWidget> FTela;
};

}  // namespace tst_uTelasCobrancaCadastros_impl

using namespace tst_uTelasCobrancaCadastros_impl;

TEST_F(TTelasCobrancaCadastrosTest, BadInstructionsAreRefusedAndNothingIsWritten) {
    auto* f = AbrirInstrucoes();
    ASSERT_NE(f, nullptr);
    const QString antes =
        Linhas(QStringLiteral("select acodbanco, codigo, descricao from instrucoes_cobranca order by 1, 2"));
    const struct {
        const char* Codigo;
        const char* Descricao;
        const char* Banco;
        const char* Mensagem;
    } casos[] = {
        {"1", "PROTESTAR", "341", "O código requer 2(dois) digitos, verifique e tente novamente."},
        {"123", "PROTESTAR", "341", "O código requer 2(dois) digitos, verifique e tente novamente."},
        {"44", "   ", "341", "Informe uma descrição válida e tente novamente."},
        {"44", "PROTESTAR", "", "Informe um banco válido e tente novamente."},
        // Only digits go into the bank's code.
        {"44", "PROTESTAR", "A B", "Informe um banco válido e tente novamente."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(Incluir(*f, QString::fromUtf8(c.Codigo), QString::fromUtf8(c.Descricao), QString::fromUtf8(c.Banco)),
                  QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(f->edtCodigo->Text(), QString::fromUtf8(c.Codigo)) << "what was typed stays";
        f->actDataSetCancel->Execute();
    }
    EXPECT_EQ(Linhas(QStringLiteral("select acodbanco, codigo, descricao from instrucoes_cobranca order by 1, 2")),
              antes);
}

// Banco do Brasil's "01" and a new Itaú "01" are two instructions: changing
// the one loaded by its code leaves the other bank's as it was.
TEST_F(TTelasCobrancaCadastrosTest, AnInstructionCodeIsItsBanksOwn) {
    auto* f = AbrirInstrucoes();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Incluir(*f, QStringLiteral("01"), QStringLiteral("Protestar em 5 dias"), QStringLiteral("341")),
              QStringLiteral("<0 caixas>"));
    EXPECT_EQ(f->edtNomeBanco->Text(), Linhas(QStringLiteral("select adescricao from bancos where acodbanco = '341'")));
    f->edtCodigo->SetText(QStringLiteral("01"));
    (f->*&TAcessoInstrucoes::edtCodigoExit)();
    EXPECT_EQ(f->edtDescricao->Text(), QStringLiteral("PROTESTAR"));
    f->Instrucoes()->GetDataSet().Edit();
    f->edtDescricao->setFocus();
    f->edtDescricao->selectAll();
    QTest::keyClicks(f->edtDescricao, QStringLiteral("Protestar apos 3 dias"));
    f->AtualizarAcoes();
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { f->actDataSetPost->Execute(); }), QStringLiteral("<0 caixas>"));
    EXPECT_EQ(Instrucoes("001"), QStringLiteral("01:PROTESTAR APOS 3 DIAS;02:NÃO PROTESTAR"));
    EXPECT_EQ(Instrucoes("341"),
              QStringLiteral("01:PROTESTAR EM 5 DIAS;09:PROTESTAR;10:NÃO PROTESTAR;43:SUJEITO A PROTESTO SE NÃO FOR "
                             "PAGO NO VENCIMENTO"));
    FotografarWidget(*f, QStringLiteral("demo_cad_instrucoes_cobranca"));
}

// Opened for an agent of Itaú the search lists Itaú's instructions alone;
// opened from the registry, every bank's. A code is searched as typed.
TEST_F(TTelasCobrancaCadastrosTest, InstructionSearchOfOneBankOrAll) {
    const QByteArray todos = Linhas(QStringLiteral("select codigo from instrucoes_cobranca order by codigo")).toUtf8();
    const struct {
        const char* Banco;
        const char* Codigo;
        const char* Esperado;
    } casos[] = {
        {"341", "", "09;10;43"},
        {"", "", todos.constData()},
        {"", "02", "02"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Banco);
        QdTeste::TModalRoteirizado modal;
        QStringList codigos;
        modal.Esperar([&](TForm& Form) {
            auto& d = dynamic_cast<TfrmDlgPesquisaInstrucoesCobranca&>(Form);
            d.cboCampo->setCurrentIndex(TfrmDlgPesquisaCodDesc::CampoPorCodigo);
            d.edtWhat->SetText(QString::fromLatin1(c.Codigo));
            d.btnPesquisar->click();
            for (d.Query1.First(); !d.Query1.Eof(); d.Query1.Next())
                codigos << d.Query1.FieldByName(QStringLiteral("codigo")).AsString().trimmed();
            d.Query1.First();
            if (*c.Banco) FotografarWidget(d, QStringLiteral("demo_pesquisa_instrucoes_cobranca"));
            return int(mrOk);
        });
        IBundlePtr dados;
        EXPECT_TRUE(TfrmDlgPesquisaInstrucoesCobranca::Pesquisar(dados, QString::fromLatin1(c.Banco)));
        EXPECT_EQ(codigos.join(u';'), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(dados->GetString(QStringLiteral("codigo")), codigos.value(0));
    }
}

// The Itaú agent of the head office shows its bank and instructions; the
// branch's agent is not the head office's to open. A new agent gets its code
// as it is saved, for the current company, with the bank's ledger account
// the user types (the demo keeps its ledger); choosing another bank empties
// instructions that bank does not have.
TEST_F(TTelasCobrancaCadastrosTest, AgentsOfTheCompanyOpenAndSave) {
    auto* f = AbrirAgentes();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->grpContaFinanceira->isVisible()) << "the demo keeps its ledger: the agent has its account";
    EXPECT_EQ(CarregarAgente(*f, QStringLiteral("2871")), QStringLiteral("<0 caixas>"));
    EXPECT_EQ(f->edtDescricao->Text(), QStringLiteral("ITAÚ - COBRANÇA"));
    EXPECT_EQ(f->edtNomeBanco->Text(), Linhas(QStringLiteral("select adescricao from bancos where acodbanco = '341'")));
    EXPECT_EQ(f->edtDescrInstrCob1->Text(), QStringLiteral("PROTESTAR"));
    EXPECT_EQ(f->edtDescrInstrCob2->Text(), QStringLiteral("NÃO PROTESTAR"));
    EXPECT_TRUE(f->cboTipoImpressaoBoleto->isEnabled());
    FotografarWidget(*f, QStringLiteral("demo_cad_agentes_cobranca"));
    CarregarAgente(*f, QStringLiteral("2872"));
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro não encontrado"));
    EXPECT_TRUE(f->edtDescricao->Text().isEmpty());

    f->actDataSetInsert->Execute();
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("(Auto)"));
    Digitar(f->edtDescricao, QStringLiteral("Itau conta nova"));
    Digitar(f->edtCodBanco, QStringLiteral("3x41"));
    Digitar(f->edtCodInstrCob1, QStringLiteral("43"));
    Digitar(f->edtAgencia, QStringLiteral("4321"));
    f->ContaFinanceira.edtCodigo->setFocus();
    QTest::keyClicks(f->ContaFinanceira.edtCodigo, QStringLiteral("1.1.01.003.01"));
    f->edtDescricao->setFocus();
    EXPECT_EQ(f->edtCodBanco->Text(), QStringLiteral("341")) << "digits only";
    EXPECT_EQ(f->edtDescrInstrCob1->Text(), QStringLiteral("SUJEITO A PROTESTO SE NÃO FOR PAGO NO VENCIMENTO"));
    f->AtualizarAcoes();
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { f->actDataSetPost->Execute(); }),
              QStringLiteral("Agente de cobrança salvo com sucesso"));
    const QString novo = f->edtCodigo->Text();
    EXPECT_EQ(Linhas(QStringLiteral("select acodempresa, nome, cod_banco, agencia, cod_instr_cob1, "
                                    "conta_agente_cob_id from agentes_cobranca where id = :id"),
                     {{QStringLiteral("id"), novo.toInt()}}),
              QStringLiteral("1:ITAU CONTA NOVA:341:4321:43:11"));

    f->Agentes()->GetDataSet().Edit();
    f->edtCodBanco->setFocus();
    f->edtCodBanco->selectAll();
    QTest::keyClicks(f->edtCodBanco, QStringLiteral("001"));
    f->edtDescricao->setFocus();
    EXPECT_EQ(f->edtNomeBanco->Text(), Linhas(QStringLiteral("select adescricao from bancos where acodbanco = '001'")));
    EXPECT_TRUE(f->edtDescrInstrCob1->Text().isEmpty()) << "Banco do Brasil has no instruction 43";
    f->actDataSetCancel->Execute();
}

// With personalisation 4 the agent needs a ledger account under the banks'
// group (CICC 1.1.01.02): none, or one outside it, is refused with nothing
// saved and the typed code kept; a bank account of the group is kept by its
// row id.
TEST_F(TTelasCobrancaCadastrosTest, LedgerAccountOfAnAgentUnderPersonalisationFour) {
    Executar(QStringLiteral("update tabparam set cod_cliente = 4"));
    Config->RecarregarParametros();
    auto* f = AbrirAgentes();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->grpContaFinanceira->isVisible());
    EXPECT_EQ(CarregarAgente(*f, QStringLiteral("2871")), QStringLiteral("<0 caixas>"));
    const struct {
        const char* Conta;
        const char* Mensagem;
        const char* Gravado;
    } casos[] = {
        {"", "Informe a conta financeira", ""},
        {"3.1.01", "Conta financeira inválida", ""},
        {"1.1.01.003.01", "Agente de cobrança salvo com sucesso", "11"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Conta);
        if (f->Agentes()->GetDataSet().State() == dsBrowse) f->Agentes()->GetDataSet().Edit();
        f->ContaFinanceira.edtCodigo->setFocus();
        f->ContaFinanceira.edtCodigo->selectAll();
        QTest::keyClick(f->ContaFinanceira.edtCodigo, Qt::Key_Delete);
        QTest::keyClicks(f->ContaFinanceira.edtCodigo, QString::fromLatin1(c.Conta));
        f->edtDescricao->setFocus();
        f->AtualizarAcoes();
        EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { f->actDataSetPost->Execute(); }), QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(Linhas(QStringLiteral("select conta_agente_cob_id from agentes_cobranca where id = 2871")),
                  QString::fromLatin1(c.Gravado));
        EXPECT_EQ(f->ContaFinanceira.Codigo(), QString::fromLatin1(c.Conta));
    }
    EXPECT_EQ(f->lblGrupo->text(),
              QStringLiteral("Grupo: ") + TContasContabeis::ObterNomeCompleto(QStringLiteral("1.1.01.003.01")));
    FotografarWidget(*f, QStringLiteral("demo_cad_agentes_cobranca_conta"));
}
