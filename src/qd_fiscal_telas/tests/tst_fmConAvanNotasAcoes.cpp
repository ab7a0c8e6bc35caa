// The advanced note queries' row actions over the console's fixture notes:
// which entries a row is offered, the packing slips, the DANFE with the
// station's settings, the distribution XML of one note and of the selected
// ones, the backup of every XML, the return-note emission and the rights.
#include "BancoConNotas.h"

#include <ActnList.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <QdFotos.h>
#include <dmConfig.h>
#include <dmConfigImpressoras.h>
#include <fmConAvanNotas.h>
#include <fmCustomEmiNotaFiscal.h>
#include <fmCustomVisNotas.h>
#include <frPeriodo.h>
#include <uUniDANFE.h>
#include <ztDBCtrls.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>

#include <functional>

namespace tst_fmConAvanNotasAcoes_impl {

// A key of the note's number, as the fixture's other keys.
QString Chave(int Nota) {
    return QStringLiteral("3526121122233300018155001000000") + QStringLiteral("%1").arg(Nota, 3, 10, QLatin1Char('0')) +
           QStringLiteral("1876543206");
}

// The save and folder choosers answer Resposta (empty: the user gives up) and keep what they were asked.
class TArquivosAcoes : public IFileDialogs {
public:
    TArquivosAcoes() : FAnterior(TServicos::SetArquivos(this)) {}
    ~TArquivosAcoes() override { TServicos::SetArquivos(FAnterior); }
    QString AbrirArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString SalvarArquivo(const QString&, const QString& Nome, const QString&) override {
        Pedidos << Nome;
        return Resposta;
    }
    QString EscolherPasta(const QString& Titulo, const QString& Pasta) override {
        Pedidos << Titulo + u'|' + Pasta;
        return Resposta;
    }
    QString Resposta;
    QStringList Pedidos;

private:
    IFileDialogs* FAnterior;
};

class TAcoesConAvanNotasTest : public TBancoConNotas {
protected:
    TAcoesConAvanNotasTest() {
        Nota(8, "S", "01", "E", 108, "2026-12-13 10:00:00", 10, {});
        Nota(9, "S", "55", "V", 109, "2026-12-13 10:10:00", 10, {});
        Nota(10, "S", "55", "V", 110, "2026-12-13 10:20:00", 10, {{QStringLiteral("num_lote"), 123}});
        Nota(11, "S", "55", "M", 111, "2026-12-13 10:30:00", 10, {});
        // The stored XML of each keyed note names its note, so a file read back shows whose it is.
        for (int id : {1, 2, 3, 7, 10, 11})
            Executar(QStringLiteral("update notas set chave_acesso = :k, nfe_xml = :x, aut_xml = :a, "
                                    "ped_canc_xml = :p, canc_xml = :c where id = :id"),
                     {{QStringLiteral("k"), Chave(id)},
                      {QStringLiteral("x"), QStringLiteral("<NFe>nota %1</NFe>").arg(id)},
                      {QStringLiteral("a"), QStringLiteral("<protNFe>aut %1</protNFe>").arg(id)},
                      {QStringLiteral("p"), QStringLiteral("<cancNFe>pedido %1</cancNFe>").arg(id)},
                      {QStringLiteral("c"), QStringLiteral("<retCancNFe>canc %1</retCancNFe>").arg(id)},
                      {QStringLiteral("id"), id}});
        // The query lists notes of a known type only.
        Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao) values (1, '01', 'VENDA') "
                                "matching (id)"));
        Executar(QStringLiteral("update notas set tipo_nota_id = 1, ag_marc_preco = 'F'"));
    }
    ~TAcoesConAvanNotasTest() override { TfrmCustomVisNotas::ImprimirRomaneioNota = nullptr; }

    // The screen T with every note of December listed (Modelos ticked when given), on note Id.
    template <class T>
    T& NaNota(int Id, std::initializer_list<int> Modelos = {}) {
        T& t = *Abrir<T>();
        for (int i = 0; i < t.ckbStatus->count(); ++i) t.ckbStatus->item(i)->setCheckState(Qt::Unchecked);
        for (int i : Modelos) t.ckbModelo->item(i)->setCheckState(Qt::Checked);
        t.fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 1)));
        t.fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
        t.btnPesquisarClick();
        if (Id) { EXPECT_TRUE(t.Model().cdsDados.Locate(QStringLiteral("ID"), Id, {})) << "note " << Id; }
        t.ActionList1.UpdateActions();
        return t;
    }
    // The row's entries of the grid menu as shown: "-" before one shown greyed.
    static QString Oferecidas(TfrmConAvanNotas& T) {
        QStringList nomes;
        for (QAction* a : T.popGrid->actions()) {
            if (a == T.mnuExportar) break;
            if (!a->isSeparator() && a->isVisible())
                nomes << (a->isEnabled() ? QString() : QStringLiteral("-")) + a->objectName();
        }
        return nomes.join(u' ');
    }
    static QString Ler(const QString& Arquivo) { return QString::fromUtf8(QdTeste::LerArquivo(Arquivo)); }
};

}  // namespace tst_fmConAvanNotasAcoes_impl

using namespace tst_fmConAvanNotasAcoes_impl;

// Model 55 shows the NF-e entries; the DANFE waits for no batch, the packing
// slips and the e-mail want a regular note; an empty result hides the slips.
TEST_F(TAcoesConAvanNotasTest, EntriesFollowTheRow) {
    const struct {
        const char* Caso;
        bool Entrada;
        int Id;
        const char* Oferecidas;
    } casos[] = {
        {"regular NF-e", false, 1,
         "actAbrirCadastro actImprimirRomaneio actEnviarEmail actImprimirDANFE actVisualizarDANFE actConsultarStatus "
         "actCancelarNFe actExportarXml actBackupXml actEmitirDevolucao actLancarHistorico actHistoricoDocumento "
         "actCartaCorrecao"},
        {"cancelled NF-e never batched", false, 2,
         "actAbrirCadastro -actImprimirRomaneio -actEnviarEmail actImprimirDANFE actVisualizarDANFE actConsultarStatus "
         "actCancelarNFe actExportarXml actBackupXml actEmitirDevolucao actLancarHistorico actHistoricoDocumento "
         "actCartaCorrecao"},
        {"NF-e awaiting sending, no batch", false, 9,
         "actAbrirCadastro -actImprimirRomaneio -actEnviarEmail actImprimirDANFE actVisualizarDANFE actConsultarStatus "
         "actCancelarNFe actExportarXml actBackupXml actEmitirDevolucao actLancarHistorico actHistoricoDocumento "
         "actCartaCorrecao"},
        {"NF-e awaiting with a batch", false, 10,
         "actAbrirCadastro -actImprimirRomaneio -actEnviarEmail -actImprimirDANFE -actVisualizarDANFE "
         "actConsultarStatus actCancelarNFe actExportarXml actBackupXml actEmitirDevolucao actLancarHistorico "
         "actHistoricoDocumento actCartaCorrecao"},
        {"NFC-e hides the NF-e entries", false, 4,
         "actAbrirCadastro actImprimirRomaneio actEnviarEmail actBackupXml actEmitirDevolucao actLancarHistorico "
         "actHistoricoDocumento"},
        {"model 01", false, 8,
         "actAbrirCadastro actImprimirRomaneio -actEnviarEmail actBackupXml actEmitirDevolucao actLancarHistorico "
         "actHistoricoDocumento"},
        {"inbound NF-e: no e-mail, price marking last", true, 3,
         "actAbrirCadastro actImprimirRomaneio actImprimirDANFE actVisualizarDANFE actConsultarStatus actCancelarNFe "
         "actExportarXml actBackupXml actEmitirDevolucao actLancarHistorico actHistoricoDocumento actCartaCorrecao "
         "-actMarcarPrecos"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TfrmConAvanNotas& t = c.Entrada ? static_cast<TfrmConAvanNotas&>(NaNota<TfrmConAvanNotasEnt>(c.Id))
                                        : NaNota<TfrmConAvanNotasSai>(c.Id);
        EXPECT_EQ(Oferecidas(t).toStdString(), c.Oferecidas);
        if (c.Id == 1) {
            t.popGrid->setActiveAction(t.actImprimirRomaneio);
            FotografarWidget(*t.popGrid, QStringLiteral("fmConAvanNotasSai_menu"));
            t.popGrid->hide();
        }
    }
    // Nothing found: no row to act on, no packing slip to offer.
    TfrmConAvanNotasSai& t = NaNota<TfrmConAvanNotasSai>(0, {0});
    ASSERT_TRUE(t.Model().cdsDados.IsEmpty());
    EXPECT_EQ(Oferecidas(t).toStdString(), std::string("-actAbrirCadastro -actEnviarEmail -actBackupXml -actEmitirDevolucao "
                                            "-actLancarHistorico -actHistoricoDocumento"));
}

// The ink-jet slip of an inbound note has its own layout; without the packing
// slips built the user is told so.
TEST_F(TAcoesConAvanNotasTest, PackingSlipsGoOutInTheirLayouts) {
    QList<std::pair<int, int>> romaneios;
    for (const int id : {3, 1}) {
        TfrmConAvanNotas& t = id == 3 ? static_cast<TfrmConAvanNotas&>(NaNota<TfrmConAvanNotasEnt>(id))
                                      : NaNota<TfrmConAvanNotasSai>(id);
        QMenu* menu = t.actImprimirRomaneio->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { menu->actions().value(0)->trigger(); }),
                  QStringLiteral("Disponível em uma próxima versão"));
        TfrmCustomVisNotas::ImprimirRomaneioNota = [&](int Nota, int Layout) { romaneios << std::pair{Nota, Layout}; };
        for (QAction* a : menu->actions()) a->trigger();
        TfrmCustomVisNotas::ImprimirRomaneioNota = nullptr;
    }
    EXPECT_EQ(romaneios, (QList<std::pair<int, int>>{{3, 0}, {3, 3}, {3, 2}, {3, 4}, {3, 5},
                                                     {1, 0}, {1, 3}, {1, 1}, {1, 4}, {1, 5}}));
}

// Each DANFE entry with the station settings it names, as the DANFE program receives them.
TEST_F(TAcoesConAvanNotasTest, DanfeEntriesUseTheirStationSettings) {
    QdTeste::TPastaTemporaria programa;
    const QString args = programa.Arquivo(QStringLiteral("args.txt"));
    // The note's file lives in a private folder of the call: only the options are kept.
    QdTeste::GravarArquivo(programa.Arquivo(NomeProgramaDANFE()),
                           QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do case \"$a\" in a=*) ;; *) printf '%s\\n' "
                                          "\"$a\" ;; esac; done > \"%1\"\n")
                               .arg(args)
                               .toUtf8());
    QFile::setPermissions(programa.Arquivo(NomeProgramaDANFE()), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    TLocalConfig& local = GetLocalConfig();
    local.SetPastaUniDANFE(programa.Caminho());
    local.SetQtdeCopiasDANFE(3);
    const struct {
        const char* Caso;
        bool Visualizar;
        bool VisualizarDANFE;  // Miscelaneas.Visualizar_DANFE
        const char* Impressora;
        bool PreVisualizar;    // ImpressoraNotasFiscais.PreVisualizar
        const char* Argumentos;
    } casos[] = {
        {"print previews by the station", false, true, "HP LaserJet", false, "p=1 v=1 iex=123"},
        {"print asks the printer", false, false, "HP LaserJet", true, "p=1 i=selecionar iex=123"},
        {"preview on the note printer", true, true, "HP LaserJet", false, "p=3 i=HP LaserJet iex=123"},
        {"preview asks without a note printer", true, true, "", false, "p=3 i=selecionar iex=123"},
        {"preview previews", true, false, "HP LaserJet", true, "p=3 v=1 iex=123"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        local.GravarBool(QStringLiteral("Miscelaneas.Visualizar_DANFE"), c.VisualizarDANFE);
        local.ImpressoraNotaFiscal().SetNomeImpPadrao(QString::fromUtf8(c.Impressora));
        local.ImpressoraNotaFiscal().SetPreVisualizar(c.PreVisualizar);
        QFile::remove(args);
        TfrmConAvanNotasSai& t = NaNota<TfrmConAvanNotasSai>(1);
        (c.Visualizar ? t.actVisualizarDANFE : t.actImprimirDANFE)->Execute();
        EXPECT_EQ(Ler(args).trimmed().split(u'\n').join(u' '), QLatin1String(c.Argumentos));
    }
}

// One note's distribution XML goes where the save dialog says, its cancellation too.
TEST_F(TAcoesConAvanNotasTest, SingleExportWritesTheChosenFile) {
    TArquivosAcoes arquivos;
    TfrmConAvanNotasEnt& t = NaNota<TfrmConAvanNotasEnt>(3);
    arquivos.Resposta = FPasta.Arquivo(QStringLiteral("escolhido.xml"));
    t.actExportarXmlNFe->Execute();
    const QString nfe = Ler(arquivos.Resposta);
    EXPECT_TRUE(nfe.contains(QStringLiteral("<nfeProc"))) << nfe.toStdString();
    EXPECT_TRUE(nfe.contains(QStringLiteral("<NFe>nota 3</NFe><protNFe>aut 3</protNFe>"))) << nfe.toStdString();
    arquivos.Resposta = FPasta.Arquivo(QStringLiteral("cancelamento.xml"));
    t.actExportarXmlCanc->Execute();
    EXPECT_TRUE(Ler(arquivos.Resposta).contains(QStringLiteral("<cancNFe>pedido 3</cancNFe><retCancNFe>canc 3")));
    EXPECT_EQ(arquivos.Pedidos, (QStringList{Chave(3) + QStringLiteral("-procNFe.xml"),
                                             Chave(3) + QStringLiteral("-procCancNFe.xml")}));
    // Given up: nothing written, nothing refused.
    arquivos.Resposta.clear();
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { t.actExportarXmlNFe->Execute(); }), QStringLiteral("<0 caixas>"));
}

// The outbound "NF-e..." saves the row's file, then exports the selected
// notes one by one in the order they were picked; with none picked it says so.
TEST_F(TAcoesConAvanNotasTest, OutboundExportTakesTheSelectedNotesInOrder) {
    TArquivosAcoes arquivos;
    QString pasta = FPasta.Caminho();
    QList<int> exportadas;
    TFerramentasConNotas::EscolherPastaDistribuicao = [&](QString& Pasta, bool& Contabil) {
        Pasta = pasta;
        Contabil = true;
        return true;
    };
    TFerramentasConNotas::ExportarParaDistribuicao = [&](int Nota, const QString& Pasta, bool Contabil) {
        EXPECT_EQ(Pasta, pasta);
        EXPECT_TRUE(Contabil);
        exportadas << Nota;
    };
    TfrmConAvanNotasSai& t = NaNota<TfrmConAvanNotasSai>(1);
    TBookmarkList& selecao = t.dbgResultados->SelectedRows();
    selecao.Clear();
    t.actExportarXmlNFe->Execute();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Selecione as Notas a serem exportadas"));
    EXPECT_EQ(arquivos.Pedidos, QStringList{Chave(1) + QStringLiteral("-procNFe.xml")});
    EXPECT_TRUE(exportadas.isEmpty());
    TDataSet& d = t.Model().cdsDados;
    for (int id : {7, 4, 1}) {
        ASSERT_TRUE(d.Locate(QStringLiteral("ID"), id, {}));
        selecao.SetCurrentRowSelected(true);
    }
    t.actExportarXmlNFe->Execute();
    EXPECT_EQ(exportadas, (QList<int>{7, 4, 1}));
    // A blank folder is refused before any note.
    exportadas.clear();
    pasta = QStringLiteral(" ");
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { t.actExportarXmlNFe->Execute(); }),
              QStringLiteral("O diretório selecionado ( ) é inválido"));
    EXPECT_TRUE(exportadas.isEmpty());
}

// The backup writes each NF-e's file, and the cancellation's only for a
// cancelled one; other models and keyless drafts write nothing.
TEST_F(TAcoesConAvanNotasTest, BackupWritesEveryNFeAndOnlyCancelledCancellations) {
    TArquivosAcoes arquivos;
    QDir pasta(FPasta.Arquivo(QStringLiteral("backup")));
    ASSERT_TRUE(pasta.mkpath(QStringLiteral(".")));
    arquivos.Resposta = pasta.path();
    {
        TfrmConAvanNotasSai& t = NaNota<TfrmConAvanNotasSai>(4, {1, 5});
        ASSERT_EQ(t.Model().cdsDados.RecordCount(), 2);
        t.actBackupXml->Execute();
        EXPECT_EQ(pasta.entryList(QDir::Files), QStringList());
        EXPECT_EQ(arquivos.Pedidos,
                  QStringList{QStringLiteral("Selecione a pasta para na qual os Xml's serão gravados|") + QDir::homePath()});
    }
    QdTeste::GravarArquivo(pasta.filePath(Chave(1) + QStringLiteral("-procNFe.xml")), "antigo, mais longo que o novo");
    TfrmConAvanNotasSai& t = NaNota<TfrmConAvanNotasSai>(10);
    t.actBackupXml->Execute();
    QStringList esperados;
    for (int id : {1, 2, 7, 10, 11}) esperados << Chave(id) + QStringLiteral("-procNFe.xml");
    for (int id : {2, 11}) esperados << Chave(id) + QStringLiteral("-procCancNFe.xml");
    esperados.sort();
    EXPECT_EQ(pasta.entryList(QDir::Files, QDir::Name), esperados);
    for (int id : {1, 2, 7, 10, 11}) {
        const QString nfe = Ler(pasta.filePath(Chave(id) + QStringLiteral("-procNFe.xml")));
        EXPECT_TRUE(nfe.contains(QStringLiteral("<NFe>nota %1</NFe>").arg(id)) && nfe.endsWith(u'>')) << nfe.toStdString();
    }
    EXPECT_TRUE(Ler(pasta.filePath(Chave(11) + QStringLiteral("-procCancNFe.xml"))).contains(QStringLiteral("canc 11")));
    // The user is left on the row chosen.
    EXPECT_EQ(t.Model().cdsDados.FieldByName(QStringLiteral("ID")).AsInteger(), 10);
}

// A sale is returned by the inbound form to the supplier of its CPF/CNPJ,
// made from the customer when the user agrees; a purchase by the outbound
// form to the customer of its CPF/CNPJ.
TEST_F(TAcoesConAvanNotasTest, ReturnNoteOpensItsFormWithTheParticipant) {
    Executar(QStringLiteral("update cliente set acgc = '11222333000181', acpf = '' where acodcliente = 7"));
    Executar(QStringLiteral("update fornecedor set acgc = '44555666000199', acpf = '' where acodfornecedor = 42"));
    const struct {
        const char* Caso;
        bool Entrada;
        int Id;
        const char* CpfCnpj;
        int Resposta;          // to the question of creating the supplier; 0: none asked
        const char* Forma;     // the form expected
        const char* Campo;
        QVariant Participante; // what the form's field gets; null: nothing
    } casos[] = {
        {"sale of a supplier", false, 1, "44555666000199", 0, "frmEmiNFeEntDevVenda", "ACODFORNECEDOR", 42},
        {"sale of a customer, supplier refused", false, 1, "11222333000181", IDNO, "frmEmiNFeEntDevVenda",
         "ACODFORNECEDOR", QVariant()},
        // A blank CPF/CNPJ matches no registry row, not the supplier whose CPF is blank.
        {"sale without CPF/CNPJ", false, 1, "", IDNO, "frmEmiNFeEntDevVenda", "ACODFORNECEDOR", QVariant()},
        {"purchase from a customer", true, 3, "11222333000181", 0, "frmEmiNFeSaiDevCompra", "ACODCLIENTE", 7},
        {"purchase from nobody known", true, 3, "99888777000100", 0, "frmEmiNFeSaiDevCompra", "ACODCLIENTE",
         QVariant()},
        {"sale of a customer, supplier created", false, 1, "11222333000181", IDYES, "frmEmiNFeEntDevVenda",
         "ACODFORNECEDOR", -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("update notas set acgc = :c where id = :id"),
                 {{QStringLiteral("c"), QString::fromLatin1(c.CpfCnpj)}, {QStringLiteral("id"), c.Id}});
        TfrmConAvanNotas& t = c.Entrada ? static_cast<TfrmConAvanNotas&>(NaNota<TfrmConAvanNotasEnt>(c.Id))
                                        : NaNota<TfrmConAvanNotasSai>(c.Id);
        if (c.Resposta) Caixas.Responder(c.Resposta);
        Caixas.Limpar();
        t.actEmitirDevolucao->Execute();
        EXPECT_EQ(Caixas.Caixas().size(), c.Resposta ? 1 : 0);
        TfrmCustomEmiNotaFiscal* forma = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TfrmCustomEmiNotaFiscal*>(w)) forma = f;
        ASSERT_NE(forma, nullptr);
        const auto fechar = qScopeGuard([forma] { delete forma; });
        EXPECT_EQ(forma->objectName(), QLatin1String(c.Forma));
        const QVariant valor = forma->Dados().FieldByName(QLatin1String(c.Campo)).Value();
        if (c.Participante == -1) {
            const auto criado = Consultar(QStringLiteral("select acodfornecedor from fornecedor where acgc = "
                                                         "'11222333000181'"));
            ASSERT_EQ(criado.size(), 1);
            EXPECT_EQ(valor.toInt(), criado[0][0].toInt());
        } else {
            EXPECT_EQ(valor.isNull(), c.Participante.isNull());
            if (!c.Participante.isNull()) { EXPECT_EQ(valor.toInt(), c.Participante.toInt()); }
        }
    }
}

// A refused right says so and leaves the tool unreached.
TEST_F(TAcoesConAvanNotasTest, RefusedRightsDoNothing) {
    TArquivosAcoes arquivos;
    QString status;
    TFerramentasConNotas::ConsultarStatus = [&](const QString& Chave) { status = Chave; };
    const struct {
        const char* Direito;
        std::function<QAction*(TfrmConAvanNotasSai&)> Acao;
    } direitos[] = {
        {"ENV_EMAIL_NFE", [](TfrmConAvanNotasSai& T) { return T.actEnviarEmail; }},
        {"EXP_XML_NFE", [](TfrmConAvanNotasSai& T) { return T.actExportarXmlNFe; }},
        {"CON_STAT_NFE", [](TfrmConAvanNotasSai& T) { return T.actConsultarStatus; }},
        // The grid's export of the listing is a way out for the notes' data too.
        {"EXPNOTAS", [](TfrmConAvanNotasSai& T) { return T.mnuExportar; }},
    };
    for (const auto& c : direitos) {
        SCOPED_TRACE(c.Direito);
        Direito(c.Direito, "FFFFFF");
        Logar(8);
        TfrmConAvanNotasSai& t = NaNota<TfrmConAvanNotasSai>(1);
        EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { c.Acao(t)->trigger(); }), QStringLiteral("Acesso negado"));
    }
    EXPECT_TRUE(arquivos.Pedidos.isEmpty());
    EXPECT_EQ(status, QString());
}
