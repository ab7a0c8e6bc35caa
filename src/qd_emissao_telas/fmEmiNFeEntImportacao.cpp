#include "fmEmiNFeEntImportacao.h"

#include "fmDlgImportadorNFImp.h"
#include "uEmissaoImportacao.h"
#include "uImportadorNFImp.h"
#include "uImportadorXMLNFeImp.h"
#include "uMotorFiscalImportacao.h"

#include <DBGrids.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <fmDlgStatus.h>
#include <repRelatorioTextual.h>
#include <uQD_Classes.h>
#include <ztDialogs.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMap>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmEmiNFeEntImportacao_impl {

TColumn* Coluna(TDBGrid& Grade, const char* Campo) {
    for (int i = 0; i < Grade.Columns().Count(); ++i)
        if (Grade.Columns()[i].FieldName().compare(QLatin1String(Campo), Qt::CaseInsensitive) == 0)
            return &Grade.Columns()[i];
    return nullptr;
}

// A code column picked from its list: the grid shows and offers the
// descriptions ("4=Aérea"), and what is picked or typed keeps the code before
// the "=". A code outside the list is kept for the declaration's own check.
void LigarLista(TDBGrid& Grade, const char* Campo, TClientDataSet& Lista) {
    TField* campo = Grade.DataSource() && Grade.DataSource()->DataSet()
                        ? Grade.DataSource()->DataSet()->FindField(QLatin1String(Campo))
                        : nullptr;
    TColumn* coluna = Coluna(Grade, Campo);
    if (!campo || !coluna || !Lista.Active()) return;
    QStringList descricoes;
    QMap<int, QString> porCodigo;
    for (Lista.First(); !Lista.Eof(); Lista.Next()) {
        const QString d = Lista.FieldByName(QStringLiteral("Descricao")).AsString();
        descricoes << d;
        porCodigo.insert(Lista.FieldByName(QStringLiteral("Codigo")).AsInteger(), d);
    }
    Lista.First();
    coluna->SetPickList(descricoes);
    campo->OnGetText = [porCodigo](TField& F, QString& Texto, bool) {
        Texto = F.IsNull() ? QString() : porCodigo.value(F.AsInteger(), F.AsString());
    };
    campo->OnSetText = [titulo = coluna->Title().Caption()](TField& F, const QString& Texto) {
        const QString codigo = Texto.section(u'=', 0, 0).trimmed();
        if (codigo.isEmpty()) {
            F.Clear();
            return;
        }
        bool ok = false;
        const int n = codigo.toInt(&ok);
        if (!ok)
            throw uQD_Classes::EValidationError(
                QString::fromUtf8("%1 inválida: \"%2\". Escolha um item da lista.").arg(titulo, Texto.left(40)));
        F.SetAsInteger(n);
    };
}

// A value that is never negative: the minus key is swallowed with a beep.
class TSemSinalMenos : public QObject {
public:
    explicit TSemSinalMenos(QWidget* Edit) : QObject(Edit) { Edit->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* E) override {
        if (E->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(E)->text() != QStringLiteral("-")) return false;
        QApplication::beep();
        return true;
    }
};

}  // namespace fmEmiNFeEntImportacao_impl

TfrmEmiNFeEntImportacao::TfrmEmiNFeEntImportacao(QWidget* Owner) : TfrmEmiNFeEntOutras(Owner) {
    setObjectName(QStringLiteral("frmEmiNFeEntImportacao"));
    SetCaption(QString::fromUtf8("Emissão de Notas Fiscais de Entrada - Importação"));
    for (const char* nome : {"lblPedido", "spdFindPedido", "edtNumPed"})
        if (auto* w = findChild<QWidget*>(QLatin1String(nome))) w->setVisible(false);
    actImportarXML = new TAction(&ActionList1, QStringLiteral("actImportarXML"));
    actImportarXML->SetCaption(QStringLiteral("Importar XML"));
    actImportarXML->OnExecute = [this](TAction&) { actImportarXMLExecute(); };
    if (MainToolBar) {
        MainToolBar->addAction(actImportarXML);
        tbLayout = qobject_cast<QToolButton*>(MainToolBar->widgetForAction(actImportarXML));
        if (tbLayout) tbLayout->setObjectName(QStringLiteral("tbLayout"));
    }
    if (actCarregarDocumento) {
        actCarregarDocumento->SetCaption(QStringLiteral("Carregar CSV"));
        actCarregarDocumento->OnExecute = [this](TAction&) { actCarregarCSVExecute(); };
    }
    if (TField* vrIcms = cdsItens.FindField(QStringLiteral("VR_ICMS"))) {
        auto antes = vrIcms->OnChange;
        // The ICMS paid at customs becomes additional cost of the goods.
        vrIcms->OnChange = [this, antes](TField& F) {
            if (antes) antes(F);
            if (chkCalcAuto && chkCalcAuto->isChecked())
                cdsItens.FieldByName(QStringLiteral("VR_CUSTO_ADIC")).SetAsCurrency(F.AsCurrency());
        };
    }
    CriarGradesDI();
}

void TfrmEmiNFeEntImportacao::AfterConstruction() {
    TfrmEmiNFeEntOutras::AfterConstruction();
    // The base wires its new-note defaults while it is built; these follow them.
    const auto padroes = [](TDataSet& D) {
        D.FieldByName(QStringLiteral("IND_FINAL")).SetAsString(QStringLiteral("F"));
        D.FieldByName(QStringLiteral("OBS_FISCO")).Clear();
    };
    cdsDados.OnNewRecord = [padroes, anterior = cdsDados.OnNewRecord](TDataSet& D) {
        if (anterior) anterior(D);
        padroes(D);
    };
    if (cdsDados.State() == dsInsert) padroes(cdsDados);
    if (chkCalcAuto) chkCalcAuto->setChecked(false);
    if (actCarregarDocumento) actCarregarDocumento->SetVisible(true);
    // Unit prices of goods bought abroad come from converted currencies.
    if (TField* preco = cdsItens.FindField(QStringLiteral("NPRECO")))
        preco->SetDisplayFormat(QStringLiteral("###,###,##0.0000000000"));
    if (TColumn* preco = dbgItems ? fmEmiNFeEntImportacao_impl::Coluna(*dbgItems, "npreco") : nullptr)
        preco->SetWidth(150);
    CarregarListasDI();
    FCancelado = false;
}

void TfrmEmiNFeEntImportacao::CarregarListasDI() {
    using namespace fmEmiNFeEntImportacao_impl;
    if (!dbgDeclaracaoImportacao) return;
    LigarLista(*dbgDeclaracaoImportacao, "VIA_TRANSPORTE", cdsViaTransporte);
    LigarLista(*dbgDeclaracaoImportacao, "FORMA_IMPORTACAO", cdsFormaImportacao);
    if (!Connection) return;
    if (!qryUFsDI) {
        qryUFsDI = Connection->GetSessao()->NovaConsulta();
        qryUFsDI->GetSQL().SetText(QStringLiteral("select * from regioes"));
    }
    qryUFsDI->Close();
    qryUFsDI->Open();
    QStringList ufs;
    for (qryUFsDI->First(); !qryUFsDI->Eof(); qryUFsDI->Next())
        ufs << qryUFsDI->GetFieldValue(QStringLiteral("AUF")).toString().trimmed();
    for (const char* campo : {"UF_DESEMBARACO", "UF_TERCEIRO"})
        if (TColumn* c = Coluna(*dbgDeclaracaoImportacao, campo)) c->SetPickList(ufs);
}

std::unique_ptr<TMotorFiscalNota> TfrmEmiNFeEntImportacao::CriarMotor() {
    return std::make_unique<TMotorFiscalImportacao>(cdsDados, cdsItens, ParametrosFiscais());
}

QString TfrmEmiNFeEntImportacao::ObterSQLTiposNota() { return EmissaoImportacao::SqlTiposNota(); }

void TfrmEmiNFeEntImportacao::ValidarParticipante() {
    QString campo;
    const QString problema = EmissaoImportacao::ProblemaParticipante(cdsDados, campo);
    if (problema.isEmpty()) return;
    if (campo == QStringLiteral("ACGF")) {
        Destacar(dbeCGF);
    } else if (campo == QStringLiteral("ACGC")) {
        Destacar(dbeCNPJ);
    } else {
        Destacar(edtNomeParticipante);
        throw Exception(problema);
    }
    throw uQD_Classes::EValidationError(problema);
}

void TfrmEmiNFeEntImportacao::ValidarEndereco() {
    const QString problema = EmissaoImportacao::ProblemaEndereco(cdsDados);
    if (problema.isEmpty()) return;
    PageControl1->setCurrentWidget(tsGeral);
    throw uQD_Classes::EValidationError(problema);
}

void TfrmEmiNFeEntImportacao::CriarGradesDI() {
    auto* layout = tsItens ? qobject_cast<QVBoxLayout*>(tsItens->layout()) : nullptr;
    if (!layout) return;
    auto* caixa = new QWidget(tsItens);
    auto* linha = new QHBoxLayout(caixa);
    linha->setContentsMargins(0, 0, 0, 0);
    const auto grade = [&](const char* Nome, const char* Titulo, TDataSource* Fonte,
                           std::initializer_list<std::pair<const char*, const char*>> Colunas) {
        auto* grupo = new QGroupBox(QString::fromUtf8(Titulo), caixa);
        auto* g = new TDBGrid(grupo, QLatin1String(Nome));
        g->SetDataSource(Fonte);
        for (const auto& [campo, titulo] : Colunas) g->Columns().Add(QLatin1String(campo), QString::fromUtf8(titulo));
        (new QVBoxLayout(grupo))->addWidget(g);
        return std::pair{grupo, g};
    };
    auto [grupoDI, di] = grade("dbgDeclaracaoImportacao", "Declarações importação", &DSItensDI,
                               {{"DOCUMENTO", "Código"},
                                {"DATA_REGISTRO", "Data Registro"},
                                {"LOCAL_DESEMBARACO", "Local Desembaraço"},
                                {"UF_DESEMBARACO", "UF Desembaraço"},
                                {"DATA_DESEMBARACO", "Data Desembaraço"},
                                {"CODIGO_EXPORTADOR", "Código Exportador"},
                                {"VIA_TRANSPORTE", "Via Transporte"},
                                {"FORMA_IMPORTACAO", "Forma de Importação"},
                                {"VR_AFRMM", "Vr. AFRMM"},
                                {"CNPJ", "CNPJ encomendante"},
                                {"UF_TERCEIRO", "UF Encomendante"}});
    auto [grupoAdicoes, adicoes] = grade("dbgAdicoes", "Adições", &DSAdicao,
                                         {{"NUMERO", "Código"},
                                          {"COD_FABR_ESTRANG", "Cód. Fabricante"},
                                          {"VR_DESCONTO", "Vr. Desconto"},
                                          {"NUM_DRAWBACK", "No. DrawBack"}});
    dbgDeclaracaoImportacao = di;
    dbgAdicoes = adicoes;
    // What is typed into the declaration grid's text cells goes in upper case.
    if (TDataSet* dis = DSItensDI.DataSet())
        for (const char* campo : {"DOCUMENTO", "LOCAL_DESEMBARACO", "UF_DESEMBARACO", "CODIGO_EXPORTADOR", "CNPJ",
                                  "UF_TERCEIRO"})
            if (TField* f = dis->FindField(QLatin1String(campo)))
                f->OnSetText = [](TField& F, const QString& Texto) { F.SetAsString(Texto.toUpper()); };

    auto* linhaII = new QHBoxLayout;
    auto* rotuloII = new QLabel(QStringLiteral("Valor II"), tsItens);
    edtValorII = new TDBEdit(tsItens, QStringLiteral("edtValorII"));
    edtValorII->SetDataSource(&DSDados);
    edtValorII->SetDataField(QStringLiteral("VR_II"));
    edtValorII->setFixedWidth(120);
    new fmEmiNFeEntImportacao_impl::TSemSinalMenos(edtValorII);
    rotuloII->setBuddy(edtValorII);
    linhaII->addWidget(rotuloII);
    linhaII->addWidget(edtValorII);
    linhaII->addStretch(1);
    layout->addLayout(linhaII);
    linha->addWidget(grupoDI, 3);
    linha->addWidget(grupoAdicoes, 2);
    layout->addWidget(caixa);
    if (dbgItems) layout->setStretchFactor(dbgItems, 3);
    layout->setStretchFactor(caixa, 2);
}

void TfrmEmiNFeEntImportacao::ValidarCargaArquivo() {
    if (!cdsDados.Active() || (cdsDados.IsEmpty() && cdsDados.State() != dsInsert))
        throw uQD_Classes::EValidationError(QString::fromUtf8(
            "Não é possível carregar o arquivo no momento. Informe os dados da nota e tente novamente"));
    if (cdsDados.FieldByName(QStringLiteral("ACODFORNECEDOR")).IsNull())
        throw uQD_Classes::EValidationError(
            QString::fromUtf8("O Destinatário não foi informado. Verifique e tente novamente"));
    if (cdsDados.FieldByName(QStringLiteral("CFOP")).IsNull())
        throw uQD_Classes::EValidationError(
            QString::fromUtf8("A Natureza da operação não foi informada. Verifique e tente novamente"));
    if (!cdsItens.IsEmpty())
        throw uQD_Classes::EValidationError(
            QString::fromUtf8("Já existem itens lançados. Inicie uma nova emissão e tente novamente"));
}

void TfrmEmiNFeEntImportacao::actCarregarCSVExecute() {
    ValidarCargaArquivo();
    QString arquivo;
    if (!TfrmDlgImportadorNFImp::Executar(arquivo)) return;
    CarregarArquivoItens(arquivo);
}

bool TfrmEmiNFeEntImportacao::CarregarArquivoItens(const QString& Arquivo, bool MostrarFalhas) {
    ValidarCargaArquivo();
    if (!QFile::exists(Arquivo))
        throw uQD_Classes::EValidationError(QString::fromUtf8("Erro: O arquivo informado é inválido ou não existe"));
    const bool calcAuto = chkCalcAuto && chkCalcAuto->isChecked();
    CarregandoDocumento = true;
    FMotor->SetCarregandoDocumento(true);
    if (chkCalcAuto) chkCalcAuto->setChecked(false);
    FCancelado = false;
    auto carga = std::make_shared<TCargaItensNFImp>(cdsItens, cdsItensDI, cdsAdicao);
    carga->CFOPCabecalho = [this] { return cdsDados.FieldByName(QStringLiteral("CFOP")).AsString(); };
    carga->Cancelado = [this] { return FCancelado; };
    TfrmDlgStatus* status = nullptr;
    auto fim = qScopeGuard([&] {
        FecharStatus(status);
        FCancelado = false;
        CarregandoDocumento = false;
        FMotor->SetCarregandoDocumento(false);
        if (chkCalcAuto) chkCalcAuto->setChecked(calcAuto);
        if (!memValidacoes->toPlainText().isEmpty()) PageControl1->setCurrentWidget(tsValidacoes);
    });
    if (MostrarFalhas) {
        status = MostrarStatus(QString::fromUtf8("Por favor, aguarde enquanto os dados são importados..."), true, 100,
                               [this](QObject*) {
                                   if (Confirmar(QString::fromUtf8("Tem certeza que deseja cancelar o processo?"),
                                                 QString::fromUtf8("Importação de itens")))
                                       FCancelado = true;
                               });
        carga->Progresso = [status](int Posicao, int Total) {
            status->SetMaximo(Total);
            status->SetPosicao(Posicao);
        };
    }
    TImportadorNFImp importador(carga);
    if (importador.Execute(Arquivo, false)) {
        if (MostrarFalhas) MostrarInformacao(QString::fromUtf8("Importação concluída com sucesso"));
        FMotor->AtualizarTotais();
        return true;
    }
    if (MostrarFalhas && QFile::exists(TFileImporter::ArquivoErros(Arquivo))) {
        FecharStatus(status);
        status = nullptr;
        TqrRelatorioTextual relatorio;
        relatorio.SetTitulo(QString::fromUtf8("IMPORTAÇÃO DE ITENS DA NF DE IMPORTAÇÃO"));
        relatorio.SetNomeArquivo(TFileImporter::ArquivoErros(Arquivo));
        relatorio.PreviewModal();
    }
    FMotor->AtualizarTotais();
    return false;
}

void TfrmEmiNFeEntImportacao::actImportarXMLExecute() {
    const QString arquivo = TServicos::Arquivos().AbrirArquivo(QStringLiteral("Importar XML"), QString(),
                                                              QStringLiteral("Arquivos XML (*.xml)"));
    if (arquivo.isEmpty()) return;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw uQD_Classes::EValidationError(QString::fromUtf8("Erro: O arquivo informado é inválido ou não existe"));
    ImportarXML(f.readAll());
}

void TfrmEmiNFeEntImportacao::ImportarXML(const QByteArray& Xml) {
    TfrmDlgStatus* status = MostrarStatus(QString::fromUtf8("Por favor, aguarde enquando o arquivo é importado..."));
    CarregandoDocumento = true;
    FMotor->SetCarregandoDocumento(true);
    if (dbgItems) dbgItems->setUpdatesEnabled(false);
    auto fim = qScopeGuard([&] {
        if (dbgItems) dbgItems->setUpdatesEnabled(true);
        CarregandoDocumento = false;
        FMotor->SetCarregandoDocumento(false);
        FecharStatus(status);
    });
    TImportadorXMLNFeImp(cdsItens, cdsItensDI, cdsAdicao).Importar(Xml);
}
