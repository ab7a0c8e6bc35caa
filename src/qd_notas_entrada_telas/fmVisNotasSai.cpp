#include "fmVisNotasSai.h"

#include <DBGrids.h>
#include <DateUtils.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConfigImpressoras.h>
#include <dmConsulta.h>
#include <dmDocumentosFiscais.h>
#include <dmNotas.h>
#include <uAppCore.h>
#include <uGravacaoNaSessao.h>
#include <ztDialogs.h>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmVisNotasSai_impl {

const char* const EmBreve = "Disponível em uma próxima versão";
const char* const TituloCartaCorrecao = "Carta de Correção";

// The station's note printer ("selecionar": the DANFE program asks).
QString ImpressoraNotas() {
    const QString nome = GetLocalConfig().ImpressoraNotaFiscal().GetNomeImpPadrao();
    return nome.isEmpty() ? QStringLiteral("selecionar") : nome;
}

}  // namespace fmVisNotasSai_impl

using namespace fmVisNotasSai_impl;

std::function<void(const QString&)> TfrmVisNotasSai::GerenciarCartaCorrecao;

TfrmVisNotasSai::TfrmVisNotasSai(QWidget* Owner) : TfrmCustomVisNotas(Owner, QStringLiteral("S")) {
    CriarComponentes();
}

TfrmVisNotasSai::~TfrmVisNotasSai() { DSEventos.SetDataSet(nullptr); }

void TfrmVisNotasSai::CriarComponentes() {
    setObjectName(QStringLiteral("frmVisNotasSai"));
    SetCaption(QString::fromUtf8("Visualização de Notas de Saída"));
    auto acao = [this](const char* Nome, const QString& Legenda, void (TfrmVisNotasSai::*Executar)()) {
        auto* a = new TAction(&ActionList1, QLatin1String(Nome));
        a->SetCaption(Legenda);
        a->OnExecute = [this, Executar](TAction&) { (this->*Executar)(); };
        return a;
    };
    auto aberta = [this] { return cdsDados.Active() && !cdsDados.IsEmpty(); };
    actCartaCorrecao = acao("actCartaCorrecao", QStringLiteral("CC-e"), &TfrmVisNotasSai::actCartaCorrecaoExecute);
    actCartaCorrecao->OnUpdate = [aberta](TAction& A) { A.SetEnabled(aberta()); };
    actImprimir = acao("actImprimir", QStringLiteral("Imprimir"), &TfrmVisNotasSai::actImprimirExecute);
    actImprimir->OnUpdate = [this, aberta](TAction& A) {
        const QString status = Cabecalho("astatus"), modelo = Cabecalho("modelo");
        A.SetEnabled(aberta() && QStringLiteral("E,T,A").split(u',').contains(status) &&
                     (modelo == QStringLiteral("55") || modelo == QStringLiteral("65")));
    };
    actImprimirEvento =
        acao("actImprimirEvento", QStringLiteral("Imprimir..."), &TfrmVisNotasSai::actImprimirEventoExecute);
    actImprimirEvento->OnUpdate = [this](TAction& A) { A.SetEnabled(cdsEventos.Active() && !cdsEventos.IsEmpty()); };
    actAlterarNumDoc =
        acao("actAlterarNumDoc", QStringLiteral("Alterar No Doc."), &TfrmVisNotasSai::actAlterarNumDocExecute);

    // Toolbar: delete and cancel shown, then the viewer's own buttons.
    MostrarExcluirECancelar(true);
    MainToolBar->addAction(actCartaCorrecao);
    tbCartaCorrecao = qobject_cast<QToolButton*>(MainToolBar->widgetForAction(actCartaCorrecao));
    MainToolBar->addAction(actImprimir);
    tbImprimir = qobject_cast<QToolButton*>(MainToolBar->widgetForAction(actImprimir));
    MainToolBar->addAction(actAlterarNumDoc);
    popRomaneio = new QMenu(this);
    popRomaneio->setObjectName(QStringLiteral("popRomaneio"));
    for (auto [texto, layout] : {std::pair{"Romaneio (Matricial)", 0},
                                 {"Romaneio (Jato Tinta)", 1},
                                 {"Nota de Entrega (Matricial)", 3},
                                 {"Romaneio (Bobina)", 4},
                                 {"Espelho (Bobina)", 5}}) {
        QAction* item = popRomaneio->addAction(QString::fromUtf8(texto));
        Ligar(item, &QAction::triggered, this,
              [this, layout = layout] { ImprimirRomaneio(layout == 0 && Config ? Config->GetModeloRomaneio() : layout); });
    }
    tbImprimirRomaneio = new QToolButton(MainToolBar);
    tbImprimirRomaneio->setObjectName(QStringLiteral("tbImprimirRomaneio"));
    tbImprimirRomaneio->setText(QStringLiteral("Romaneio"));
    tbImprimirRomaneio->setMenu(popRomaneio);
    tbImprimirRomaneio->setPopupMode(QToolButton::MenuButtonPopup);
    Ligar(tbImprimirRomaneio, &QToolButton::clicked, this, [this] { ImprimirRomaneio(1); });
    MainToolBar->addWidget(tbImprimirRomaneio)->setObjectName(QStringLiteral("acaoRomaneio"));

    MostrarTitulosAReceber();

    // "Eventos": the correction letters of the note.
    tbsCCe = new QWidget(PageControl1);
    tbsCCe->setObjectName(QStringLiteral("tbsCCe"));
    PageControl1->addTab(tbsCCe, QStringLiteral("Eventos"));
    auto* eventos = new QVBoxLayout(tbsCCe);
    DSEventos.SetDataSet(&cdsEventos);
    dbgEventos = new TDBGrid(tbsCCe, QStringLiteral("dbgEventos"));
    dbgEventos->SetDataSource(&DSEventos);
    dbgEventos->SetReadOnly(true);
    dbgEventos->SetOptions(dbgEventos->Options() | dgMultiSelect);
    for (auto [campo, titulo, largura] : {std::tuple{"SEQUENCIAL", "Seq.", 50},
                                          {"DREGISTRO", "Data do Registro", 130},
                                          {"CORRECAO", "Correção", 420},
                                          {"PROTOCOLO", "Protocolo", 130},
                                          {"ASTATUS", "Status", 90}})
        dbgEventos->Columns().Add(QLatin1String(campo), QString::fromUtf8(titulo)).SetWidth(largura);
    eventos->addWidget(dbgEventos, 1);
    auto* botoes = new QHBoxLayout;
    auto botao = [this](const char* Nome, TAction* Acao, const QString& Legenda) {
        auto* b = new QToolButton(tbsCCe);
        b->setObjectName(QLatin1String(Nome));
        b->setDefaultAction(Acao);
        b->setText(Legenda);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    btnImprimirEvento = botao("btnImprimirEvento", actImprimirEvento, QStringLiteral("Imprimir..."));
    btnGerenciarEventos = botao("btnGerenciarEventos", actCartaCorrecao, QStringLiteral("Gerenciar CC-e"));
    botoes->addWidget(btnImprimirEvento);
    botoes->addWidget(btnGerenciarEventos);
    botoes->addStretch(1);
    eventos->addLayout(botoes);
}

QString TfrmVisNotasSai::GetSQLTiposNota() {
    return QStringLiteral("select * from tipos_nota where atipo in ('01', '04', '05', '08') order by id");
}

void TfrmVisNotasSai::cdsDadosAfterOpen() {
    TfrmCustomVisNotas::cdsDadosAfterOpen();
    const QString modelo = Cabecalho("modelo");
    const bool romaneio = modelo == QStringLiteral("00") || modelo == QStringLiteral("01");
    edtNumNota->setText(QString::number(cdsDados.FieldByName(QStringLiteral("documento")).AsLargeInt())
                            .rightJustified(romaneio ? 6 : 9, u'0'));
    for (QAction* a : MainToolBar->actions())
        if (a->objectName() == QStringLiteral("acaoRomaneio")) a->setVisible(romaneio);
    CarregarEventos();
}

void TfrmVisNotasSai::ProtegerDados() {
    TfrmCustomVisNotas::ProtegerDados();
    cdsEventos.SetReadOnly(true);
}

void TfrmVisNotasSai::CarregarEventos() {
    IConsultaPtr q = FSessao->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral(
        "select id, nota_id, sequencial, dregistro, cast(substring(correcao from 1 for 5000) as varchar(5000)) "
        "correcao, "
        "protocolo, cast(case astatus when 'A' then 'Aberto' when 'R' then 'Registrado' end as varchar(10)) astatus, "
        "ambiente, cast(substring(aut_xml from 1 for 5000) as varchar(5000)) aut_xml from notas_eventos where nota_id "
        "= "
        ":nota_id and tipo_evento = '110110' order by sequencial"));
    q->Params().ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId());
    q->Open();
    cdsEventos.SetData(q->GetData());
    cdsEventos.FieldByName(QStringLiteral("DREGISTRO")).SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    for (const char* c : {"ID", "NOTA_ID", "AMBIENTE", "AUT_XML"})
        cdsEventos.FieldByName(QLatin1String(c)).SetVisible(false);
}

// ---------------------------------------------------------------------------------------------------------------
TfrmVisNotasSai::TAcessoCartaCorrecao TfrmVisNotasSai::AcessoCartaCorrecao(const QString& Modelo,
                                                                           const QString& Emitida,
                                                                           const QString& Status, TDateTime DataVenda,
                                                                           TDateTime Agora) {
    if (Modelo != QStringLiteral("55") || Emitida != QStringLiteral("T")) return acPerguntarNaoPermite;
    if ((Status == QStringLiteral("E") || Status == QStringLiteral("T")) && HoursBetween(Agora, DataVenda) <= 720)
        return acAbrir;
    return acPerguntarPrazo;
}

void TfrmVisNotasSai::actCartaCorrecaoExecute() {
    switch (AcessoCartaCorrecao(Cabecalho("modelo"), Cabecalho("emitida"), Cabecalho("astatus"),
                                cdsDados.FieldByName(QStringLiteral("dvenda")).AsDateTime(), Now())) {
        case acAbrir:
            break;
        case acPerguntarNaoPermite:
            if (MessageBox(QString::fromUtf8("Atenção! Esse documento não permite que sejam vinculadas cartas de "
                                             "correções.\r\nDeseja acessar o gerenciador mesmo assim?"),
                           QString::fromUtf8(TituloCartaCorrecao), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
                return;
            break;
        case acPerguntarPrazo:
            if (MessageBox(
                    QString::fromUtf8("Atenção! Esse documento já ultrapassou o prazo limite para vinculações de "
                                      "cartas de correções.\r\nDeseja acessar o gerenciador mesmo assim?"),
                    QString::fromUtf8(TituloCartaCorrecao), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
                return;
            break;
    }
    if (!GerenciarCartaCorrecao) {
        MostrarInformacao(QString::fromUtf8(EmBreve));
        return;
    }
    GerenciarCartaCorrecao(Cabecalho("chave_acesso"));
}

void TfrmVisNotasSai::actAlterarNumDocExecute() {
    using uAppCore::EValidationError;
    if (Cabecalho("modelo") != QStringLiteral("00"))
        throw EValidationError(QString::fromUtf8("Não é possível alterar o número deste modelo de documento"));
    QString texto;
    if (!PedirTexto(QStringLiteral("Informe o novo número"), QString::fromUtf8("Número: "), texto)) return;
    bool ok = false;
    const qint64 numero = texto.trimmed().toLongLong(&ok);
    if (!ok) throw EValidationError(QString::fromUtf8("Informe um número válido e tente novamente"));
    const QString novo = QString::number(numero).rightJustified(6, u'0');
    const QString serie = Cabecalho("serie"), modelo = Cabecalho("modelo");
    // The shared connection's transaction only reads: the change is written
    // and committed in a session of its own.
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    GravarEmTransacao(*sessao, [&] {
        TDocumentosFiscais notas(nullptr, sessao->Contexto());
        if (notas.FindBySerieModeloNumero(serie, modelo, novo, false))
            throw EValidationError(
                QString::fromUtf8("Já existe um documento com o mesmo número. Verifique e tente novamente"));
        if (!notas.FindBySerieModeloNumero(serie, modelo, Cabecalho("documento"), false))
            throw EValidationError(
                QString::fromUtf8("Não foi possível localizar o documento. Entre em contato com a Balvenforge"));
        notas.Edit();
        notas.SetDocumento(novo);
        notas.Post();
    });
    edtNumNota->setText(novo);
    MessageBox(QString::fromUtf8("Operação realizada com sucesso"),
               QString::fromUtf8("Alteração de número do documento"), MB_OK | MB_ICONINFORMATION);
}

void TfrmVisNotasSai::actImprimirExecute() {
    TImpressoraNotaFiscalConfig& impressora = GetLocalConfig().ImpressoraNotaFiscal();
    TNotas::ImprimirDANFEPorChave(Cabecalho("chave_acesso"), false, GetLocalConfig().GetQtdeCopiasDANFE(),
                                  impressora.GetPreVisualizar() ? 1 : 0, QString(), ImpressoraNotas());
}

void TfrmVisNotasSai::actImprimirEventoExecute() {
    if (dbgEventos->SelectedRows().Count() != 1)
        throw uAppCore::ERecNotFoundError(QStringLiteral("Selecione um evento e tente novamente"));
    cdsEventos.GotoBookmark(dbgEventos->SelectedRows()[0]);
    TNotas::ImprimirCartaCorrecao(
        Cabecalho("chave_acesso"), cdsEventos.FieldByName(QStringLiteral("protocolo")).AsString(),
        GetLocalConfig().GetQtdeCopiasDANFE(), GetLocalConfig().ImpressoraNotaFiscal().GetPreVisualizar() ? 1 : 0,
        ImpressoraNotas());
}

// ---------------------------------------------------------------------------------------------------------------
QString TfrmVisNotasSai::SQLTitulosExclusao() const {
    return QStringLiteral(
        "select cr.id, cr.documento, cr.desdobramento, cr.data_emissao,\r\n"
        "  cr.data_vencto, cr.valor_nominal, c.anome as razaosocial, c.acodcliente as codigo\r\n"
        "from contasreceber cr inner join cliente c on (cr.cliente_id = c.acodcliente)\r\n"
        "where cr.venda_id = :venda_id");
}

QString TfrmVisNotasSai::TextoExclusao() const {
    return QString::fromUtf8("NF de Saida Excluída: Cliente: %s-%s  Nota No.: %s  Valor: %s");
}

QString TfrmVisNotasSai::TextoExclusaoTitulo() const {
    return QString::fromUtf8(
        "Titulo Excluído(Contas à Receber): %s/%s Credor/Devedor: %s - %s - Emissão: %s Vencto: %s Valor: %m");
}

ExclusaoNotaLancada::TTitulosNota TfrmVisNotasSai::TitulosExcluidos() const {
    return ExclusaoNotaLancada::TTitulosNota::Receber;
}
