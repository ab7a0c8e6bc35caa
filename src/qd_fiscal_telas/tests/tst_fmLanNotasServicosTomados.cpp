// The service invoices taken from suppliers: the number kept as eight
// digits, the duplicate rule of the company (the invoice itself and another
// company's invoice left out) and the query screens' way in. Supplier 30 is
// a company registered with a CPF only; user 1 holds the invoices' rights.
#include "../../qd_compras/tests/BancoCompras.h"

#include <dmNotasServicosTomados.h>
#include <fmLanNotasServicosTomados.h>

#include <CustomEdit.h>
#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <Variants.h>
#include <dmImageLists.h>
#include <ztDBEdits.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTabWidget>

namespace tst_fmLanNotasServicosTomados_impl {

class TServicosTomadosTest : public TBancoCompras {
protected:
    TServicosTomadosTest() {
        for (const char* p : {"LAN_NFS_TOMADO", "FORNECEDORES"}) {
            Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values (:p, :p) "
                                    "matching (acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
            Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, "
                                    "lgravar, lexcluir, lconsultar, limprimir) values (1, :p, 'T', 'T', 'T', 'T', "
                                    "'T', 'T') matching (acodusuario, acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        }
        Logar(1);
        FImagens = std::make_unique<TImageLists>();
        ImageLists = FImagens.get();
        NovoFornecedor(30, QStringLiteral("CONTABIL EXATA LTDA"),
                       {{QStringLiteral("atipo"), QStringLiteral("J")}, {QStringLiteral("acgc"), QStringLiteral(" ")},
                        {QStringLiteral("acpf"), QStringLiteral("11144477735")},
                        {QStringLiteral("abairro"), QStringLiteral("CENTRO")}});
    }
    ~TServicosTomadosTest() override {
        delete FTela.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ImageLists = nullptr;
    }

    // A stored invoice of supplier 30, written directly.
    void Gravada(int Id, const char* Documento, const char* Empresa = "1") {
        Executar(QStringLiteral("insert into notas_serv_tomado (id, acodempresa, participante_id, documento, vr_total) "
                                "values (:id, :e, 30, :d, 350)"),
                 {{QStringLiteral("id"), Id}, {QStringLiteral("e"), QLatin1String(Empresa)},
                  {QStringLiteral("d"), QLatin1String(Documento)}});
    }
    static QString Erro(const std::function<void()>& Acao) {
        try {
            Acao();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
    TfrmLanNotasServicosTomados& Tela() {
        if (!FTela) {
            FTela = TForm::Create<TfrmLanNotasServicosTomados>();
            FTela->Show();
        }
        return *FTela;
    }
    void Numero(const char* Texto) {
        Tela().edtDocumento->SetText(QLatin1String(Texto));
        Tela().edtDocumentoExit();
    }
    TDataSet& Dados() { return Tela().NotasTomados().GetDataSet(); }

    std::unique_ptr<TImageLists> FImagens;
    QPointer<TfrmLanNotasServicosTomados> FTela;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_fmLanNotasServicosTomados_impl

using namespace tst_fmLanNotasServicosTomados_impl;

// Typed on the screen with nothing but a supplier and a number: 123 is
// stored as "00000123"; the date, activity and amounts may stay empty. The
// same number of another company draws the warning at the number box and
// is still saved; number 0 is refused and writes nothing.
TEST_F(TServicosTomadosTest, AnInvoiceIsSavedWithItsNumberOfEightDigits) {
    Gravada(900, "00000123", "2");
    auto& t = Tela();
    ASSERT_TRUE(t.actDataSetInsert->Execute());
    Dados().FieldByName(QStringLiteral("PARTICIPANTE_ID")).SetAsInteger(30);
    EXPECT_EQ(t.edtNomeParticipante->Text(), QStringLiteral("CONTABIL EXATA LTDA"));
    EXPECT_EQ(t.edtCpfCnpj->Text(), QStringLiteral("11144477735"));
    Numero("123");
    EXPECT_EQ(Caixas.Ultima().Texto,
              QString::fromUtf8("Já existe um documento cadastrado com esse número para esse participante."));
    Dados().FieldByName(QStringLiteral("DT_EMISSAO")).SetAsDateTime(EncodeDate(2026, 12, 10));
    Dados().FieldByName(QStringLiteral("VR_TOTAL")).SetAsCurrency(Currency(1250));
    Dados().FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QString::fromUtf8("ASSESSORIA CONTÁBIL DE NOVEMBRO"));
    FotografarWidget(t, QStringLiteral("fmLanNotasServicosTomados_dados"));
    t.PageControl1->setCurrentWidget(t.tsServicos);
    EXPECT_EQ(t.edtVrTotal->Text(), QStringLiteral("1.250,00"));
    FotografarWidget(t, QStringLiteral("fmLanNotasServicosTomados_servicos"));
    ASSERT_TRUE(t.actDataSetPost->Execute());
    EXPECT_EQ(Valor(QStringLiteral("select documento || '|' || acodempresa || '|' || vr_total || '|' || "
                                   "coalesce(cod_ativ_serv, '-') || '|' || vr_iss from notas_serv_tomado "
                                   "where acodempresa = '1'")),
              QStringLiteral("00000123|1|1250.00|-|0.00"));

    ASSERT_TRUE(t.actDataSetInsert->Execute());
    Dados().FieldByName(QStringLiteral("PARTICIPANTE_ID")).SetAsInteger(30);
    t.edtDocumento->SetText(QStringLiteral("0"));
    t.actDataSetPost->Execute();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Número do documento inválido"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas_serv_tomado")), QStringLiteral("2"));
}

// The duplicate rule counts the company's invoices only and leaves the
// invoice itself out, so a stored invoice can be changed; a second one of
// the same number for the supplier is refused.
TEST_F(TServicosTomadosTest, TheInvoiceItselfIsNoDuplicate) {
    Gravada(5, "00000077");
    TNotasServicosTomados notas(nullptr, Ctx);
    ASSERT_TRUE(notas.Localizar(QStringLiteral("00000077"), 30));
    EXPECT_EQ(notas.GetDataSet().FieldByName(QStringLiteral("NOME_PARTICIPANTE")).AsString(),
              QStringLiteral("CONTABIL EXATA LTDA"));
    notas.Edit();
    notas.GetDataSet().FieldByName(QStringLiteral("OBSERVACOES")).SetAsString(QStringLiteral("CONFERIDA"));
    notas.Post();
    Sessao->Commit();
    EXPECT_EQ(Valor(QStringLiteral("select observacoes from notas_serv_tomado where id = 5")), QStringLiteral("CONFERIDA"));

    notas.Append();
    notas.GetDataSet().FieldByName(QStringLiteral("PARTICIPANTE_ID")).SetAsInteger(30);
    notas.SetDocumento(QStringLiteral("00000077"));
    EXPECT_EQ(Erro([&] { notas.Post(); }),
              QString::fromUtf8("Já existe um serviço tomado cadastrado com o mesmo número para este participante. "
                                "Verifique e tente novamente"));
    notas.Cancel();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas_serv_tomado")), QStringLiteral("1"));
}

// The query screens' way in: the invoice opens with its number in the box;
// one that is not there is reported.
TEST_F(TServicosTomadosTest, AbrirOpensTheInvoiceOrSaysItIsMissing) {
    Gravada(5, "00000077");
    QPointer<TfrmLanNotasServicosTomados> tela = TfrmLanNotasServicosTomados::Abrir(QStringLiteral("00000077"), 30);
    ASSERT_TRUE(tela);
    EXPECT_EQ(tela->NotasTomados().GetDataSet().FieldByName(QStringLiteral("VR_TOTAL")).AsCurrency(), Currency(350));
    EXPECT_EQ(tela->edtDocumento->Text(), QStringLiteral("00000077"));
    delete tela.data();
    EXPECT_EQ(Erro([] { TfrmLanNotasServicosTomados::Abrir(QStringLiteral("00000078"), 30); }),
              QString::fromUtf8("Não foi possível carregar o registro, o registro não foi localizado"));
}

// Each right guards its own step: without the query bit Abrir is refused
// before any screen opens; without the insert bit no new row starts.
TEST_F(TServicosTomadosTest, EachStepNeedsItsRight) {
    Gravada(5, "00000077");
    Executar(QStringLiteral("update tabperm set lconsultar = 'F', lincluir = 'F' where acodusuario = 1 and "
                            "acodprograma = 'LAN_NFS_TOMADO'"));
    Logar(1);
    EXPECT_EQ(Erro([] { TfrmLanNotasServicosTomados::Abrir(QStringLiteral("00000077"), 30); }),
              QStringLiteral("Acesso negado"));
    auto& t = Tela();
    t.actDataSetInsert->Execute();
    EXPECT_NE(Dados().State(), dsInsert);
}
