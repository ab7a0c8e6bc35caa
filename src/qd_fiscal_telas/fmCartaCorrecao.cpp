#include "fmCartaCorrecao.h"

#include "uAcoesNotasFiscais.h"
#include "uCartasCorrecao.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Forms.h>
#include <Guard.h>
#include <Math.h>
#include <KitXmlBase.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConfigImpressoras.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <dmNotas.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaNotas.h>
#include <fmDlgStatus.h>
#include <fmDlgTexto.h>
#include <uAppCore.h>
#include <uAppCoreLogger.h>
#include <uNFe_Controlador.h>
#include <uNFe_Util.h>
#include <ztButton.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmCartaCorrecao_impl {

QString DescricaoStatus(const QString& Status) {
    static const struct {
        const char* Codigo;
        const char* Texto;
    } status[] = {{"E", "Regular"},       {"T", "Regular Ext."},        {"C", "Cancelada"},
                  {"M", "Cancelada Ext."}, {"V", "Aguard. Envio"},       {"A", "Aguard. Autorização"},
                  {"D", "Denegada"},      {"R", "Aguard. Retorno SEFAZ"}};
    for (const auto& s : status)
        if (Status == QLatin1String(s.Codigo)) return QString::fromUtf8(s.Texto);
    return QString();
}

TztEdit* Campo(QWidget* Pai, const char* Nome) {
    auto* e = new TztEdit(Pai, QLatin1String(Nome));
    e->SetReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->SetColor(QColor(236, 236, 236));
    return e;
}

}  // namespace fmCartaCorrecao_impl

using namespace fmCartaCorrecao_impl;

TfrmCartaCorrecao::TfrmCartaCorrecao(QWidget* Owner)
    : TfrmDlgOkCancelHelp(Owner), ActionList1(this), qryNota(this), qryCorrecoes(this), dsCorrecoes(this) {
    CriarComponentes();
}

TfrmCartaCorrecao::~TfrmCartaCorrecao() { dsCorrecoes.SetDataSet(nullptr); }

void TfrmCartaCorrecao::CriarComponentes() {
    setObjectName(QStringLiteral("frmCartaCorrecao"));
    SetCaption(QString::fromUtf8("Controle de Cartas de Correções"));
    SetClientSize(720, 470);
    SetKeyPreview(true);
    btnOk->hide();
    btnAjuda->hide();
    btnCancela->SetCaption(QStringLiteral("&Fechar"));

    for (TIBQuery* q : {&qryNota, &qryCorrecoes}) {
        q->SetDatabase(&Connection->GetDatabase());
        q->SetTransaction(&Connection->GetTransaction());
    }
    qryNota.SQL().SetText(QStringLiteral(
        "select n.id as nota_id, n.acodcliente, n.anomecliente, n.dvenda, n.ntotal, n.chave_acesso, n.tipo, "
        "n.astatus from notas n where n.emitida = 'T' and n.chave_acesso = :chave_acesso"));
    qryCorrecoes.SQL().SetText(QStringLiteral("select * from notas_eventos where nota_id = :nota_id and "
                                              "tipo_evento = :tipo_evento order by sequencial"));
    dsCorrecoes.SetDataSet(&qryCorrecoes);

    edtChaveAcesso = new TztEdit(Corpo(), QStringLiteral("edtChaveAcesso"));
    edtChaveAcesso->SetMaxLength(44);
    edtChaveAcesso->SetAcceptChars(QStringLiteral("0123456789"));
    spdPesquisar = new QToolButton(Corpo());
    spdPesquisar->setObjectName(QStringLiteral("spdPesquisar"));
    spdPesquisar->setFocusPolicy(Qt::NoFocus);
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    spdPesquisar->setIcon(lupa);
    edtParticipante = Campo(Corpo(), "edtParticipante");
    edtValorTotal = Campo(Corpo(), "edtValorTotal");
    edtValorTotal->SetAlignment(taRightJustify);
    edtDataEmissao = Campo(Corpo(), "edtDataEmissao");
    edtTipo = Campo(Corpo(), "edtTipo");
    edtStatus = Campo(Corpo(), "edtStatus");

    dbgCorrecoes = new TDBGrid(Corpo(), QStringLiteral("dbgCorrecoes"));
    dbgCorrecoes->SetDataSource(&dsCorrecoes);
    dbgCorrecoes->SetReadOnly(true);
    dbgCorrecoes->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect |
                             dgAlwaysShowSelection);
    const struct {
        const char* Campo;
        const char* Titulo;
        int Largura;
    } colunas[] = {{"SEQUENCIAL", "Sequencial", 70},
                   {"DREGISTRO", "Data do Registro", 130},
                   {"CORRECAO", "Correção", 330},
                   {"PROTOCOLO", "Protocolo", 120}};
    for (const auto& c : colunas)
        dbgCorrecoes->Columns().Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo)).SetWidth(c.Largura);
    // Registered corrections in green, the ones only written in black.
    dbgCorrecoes->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        Estilo.Foreground = CorrecaoRegistrada() ? QColor(0, 128, 0) : QColor(0, 0, 0);
    };

    CriarAcoes();

    auto* chave = new QHBoxLayout;
    chave->addWidget(edtChaveAcesso, 1);
    chave->addWidget(spdPesquisar);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Chave de Acesso"), Corpo()), 0, 0);
    g->addLayout(chave, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Participante"), Corpo()), 1, 0);
    g->addWidget(edtParticipante, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Valor Total"), Corpo()), 2, 0);
    g->addWidget(edtValorTotal, 2, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Data Emissão"), Corpo()), 2, 2);
    g->addWidget(edtDataEmissao, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Tipo"), Corpo()), 3, 0);
    g->addWidget(edtTipo, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Status"), Corpo()), 3, 2);
    g->addWidget(edtStatus, 3, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    auto* botoes = new QHBoxLayout;
    for (TAction* a : {actIncluir, actAlterar, actExcluir, actRegistrar, actImprimir}) {
        auto* b = new QToolButton(Corpo());
        b->setObjectName(QStringLiteral("btn") + a->objectName().mid(3));
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(90);
        botoes->addWidget(b);
    }
    botoes->addStretch(1);
    auto* v = new QVBoxLayout(Corpo());
    v->setContentsMargins(10, 10, 10, 4);
    v->addLayout(g);
    v->addWidget(dbgCorrecoes, 1);
    v->addLayout(botoes);

    Ligar(edtChaveAcesso, &TztCustomEdit::Exit, this, &TfrmCartaCorrecao::edtChaveAcessoExit);
    Ligar(spdPesquisar, &QToolButton::clicked, this, &TfrmCartaCorrecao::spdPesquisarClick);
    dsCorrecoes.OnDataChange = [this](QObject*, TField*) { AtualizarAcoes(); };
    AtualizarAcoes();
    SetActiveControl(edtChaveAcesso);
}

void TfrmCartaCorrecao::CriarAcoes() {
    const auto acao = [this](const char* Nome, const char* Legenda, void (TfrmCartaCorrecao::*Executar)()) {
        auto* a = new TAction(&ActionList1, QLatin1String(Nome));
        a->SetCaption(QString::fromUtf8(Legenda));
        a->OnExecute = [this, Executar](TAction&) { (this->*Executar)(); };
        a->OnUpdate = [this](TAction&) { AtualizarAcoes(); };
        return a;
    };
    actIncluir = acao("actIncluir", "&Incluir", &TfrmCartaCorrecao::actIncluirExecute);
    actAlterar = acao("actAlterar", "&Alterar", &TfrmCartaCorrecao::actAlterarExecute);
    actExcluir = acao("actExcluir", "&Excluir", &TfrmCartaCorrecao::actExcluirExecute);
    actRegistrar = acao("actRegistrar", "&Registrar", &TfrmCartaCorrecao::actRegistrarExecute);
    actImprimir = acao("actImprimir", "&Imprimir", &TfrmCartaCorrecao::actImprimirExecute);
}

void TfrmCartaCorrecao::AtualizarAcoes() {
    const bool nota = NotaCarregada();
    const bool correcoes = nota && qryCorrecoes.Active() && !qryCorrecoes.IsEmpty();
    const bool registrada = correcoes && CorrecaoRegistrada();
    actIncluir->SetEnabled(nota && (!correcoes || (qryCorrecoes.RecordCount() < MaximoCorrecoes && registrada)));
    for (TAction* a : {actAlterar, actExcluir, actRegistrar}) a->SetEnabled(correcoes && !registrada);
    actImprimir->SetEnabled(registrada);
}

bool TfrmCartaCorrecao::CorrecaoRegistrada() {
    return qryCorrecoes.Active() && !qryCorrecoes.IsEmpty() &&
           qryCorrecoes.FieldByName(QStringLiteral("astatus")).AsString() == u"R";
}

void TfrmCartaCorrecao::Executar() {
    TFormPtr<TfrmCartaCorrecao> f(TForm::Create<TfrmCartaCorrecao>());
    f->ShowModal();
}

void TfrmCartaCorrecao::ExecutarPorChave(const QString& ChaveAcesso) {
    // Every caller reaches the same tool as the main menu: the same right.
    ExigirDireito(QStringLiteral("CARTA_CORRECAO"), &TPermissoes::PodeAcessar);
    TFormPtr<TfrmCartaCorrecao> f(TForm::Create<TfrmCartaCorrecao>());
    f->edtChaveAcesso->SetText(ChaveAcesso);
    f->CarregarNota();
    f->ShowModal();
}

void TfrmCartaCorrecao::ValidarChaveAcesso(const QString& Chave) {
    const QString chave = Chave.trimmed();
    if (chave.size() != 44)
        throw uAppCore::EValidationError(QString::fromUtf8("Erro: A chave de acesso informado é inválida"));
    const TChaveAcesso c(chave);
    c.Validar();
    const QString modelo = c.GetModelo();
    if (modelo != u"55" && modelo != u"65")
        throw uAppCore::EValidationError(
            QString::fromUtf8("Erro: A chave de acesso informado não corresponde a uma NFe ou NFCe."));
}

void TfrmCartaCorrecao::CarregarNota() {
    const QString chave = edtChaveAcesso->Text().trimmed();
    qryNota.Close();
    qryCorrecoes.Close();
    MostrarNota();
    ValidarChaveAcesso(chave);
    qryNota.ParamByName(QStringLiteral("chave_acesso")).SetAsString(chave);
    qryNota.Open();
    if (qryNota.IsEmpty()) {
        qryNota.Close();
        throw uAppCore::ERecNotFoundError(QString::fromUtf8("Nota não encontrada"));
    }
    MostrarNota();
    ReabrirCorrecoes();
}

void TfrmCartaCorrecao::MostrarNota() {
    const bool nota = NotaCarregada();
    const auto campo = [&](const char* Nome) { return nota ? qryNota.FieldByName(QLatin1String(Nome)).AsString() : QString(); };
    edtParticipante->SetText(nota ? (campo("acodcliente") + u'-' + campo("anomecliente")).left(67) : QString());
    edtValorTotal->SetText(
        nota ? FormatFloat(QStringLiteral("##,###,##0.00"), qryNota.FieldByName(QStringLiteral("ntotal")).AsFloat())
             : QString());
    edtDataEmissao->SetText(
        nota ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), qryNota.FieldByName(QStringLiteral("dvenda")).AsDateTime())
             : QString());
    edtTipo->SetText(nota ? (campo("tipo") == u"E" ? QStringLiteral("Entrada") : QString::fromUtf8("Saída"))
                          : QString());
    edtStatus->SetText(nota ? DescricaoStatus(campo("astatus")) : QString());
    AtualizarAcoes();
}

void TfrmCartaCorrecao::ReabrirCorrecoes(const QVariant& Sequencial) {
    qryCorrecoes.Close();
    qryCorrecoes.ParamByName(QStringLiteral("nota_id")).SetValue(qryNota.FieldByName(QStringLiteral("nota_id")).Value());
    qryCorrecoes.ParamByName(QStringLiteral("tipo_evento")).SetAsString(TCartasCorrecao::TipoEvento);
    qryCorrecoes.Open();
    if (Sequencial.isValid())
        qryCorrecoes.Locate(QStringLiteral("sequencial"), Sequencial);
    else
        qryCorrecoes.Last();
    AtualizarAcoes();
}

void TfrmCartaCorrecao::edtChaveAcessoExit() {
    if (focusWidget() == btnCancela) return;
    CarregarNota();
}

void TfrmCartaCorrecao::spdPesquisarClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaNFe::Pesquisar(dados)) return;
    edtChaveAcesso->SetText(VarToStr(dados->GetVariant(QStringLiteral("chave_acesso"))).trimmed());
    CarregarNota();
}

bool TfrmCartaCorrecao::PedirTexto(QString& Texto) {
    TFormPtr<TfrmDlgTexto> d(TForm::Create<TfrmDlgTexto>());
    // The column holds 1 000 characters: the memo keeps no more.
    QPlainTextEdit* memo = d->memTexto;
    Ligar(memo, &QPlainTextEdit::textChanged, d.get(), [memo] {
        if (memo->toPlainText().size() <= LimiteTexto) return;
        const QSignalBlocker bloqueio(memo);
        memo->setPlainText(memo->toPlainText().left(LimiteTexto));
        memo->moveCursor(QTextCursor::End);
    });
    memo->setPlainText(Texto);
    if (d->ShowModal() != mrOk) return false;
    Texto = d->Texto();
    return true;
}

void TfrmCartaCorrecao::actIncluirExecute() {
    if (!NotaCarregada()) return;
    qryCorrecoes.Last();
    if (!qryCorrecoes.IsEmpty() && !CorrecaoRegistrada())
        throw Exception(QString::fromUtf8("Erro: É necessário antes registrar a última correção incluída"));
    if (qryCorrecoes.RecordCount() >= MaximoCorrecoes) return;
    const int sequencial =
        qryCorrecoes.IsEmpty() ? 1 : qryCorrecoes.FieldByName(QStringLiteral("sequencial")).AsInteger() + 1;
    QString texto;
    if (!PedirTexto(texto)) return;
    TCartasCorrecao::Incluir(qryNota.FieldByName(QStringLiteral("nota_id")).Value(), sequencial, texto);
    ReabrirCorrecoes(sequencial);
}

void TfrmCartaCorrecao::actAlterarExecute() {
    if (qryCorrecoes.IsEmpty() || qryCorrecoes.FieldByName(QStringLiteral("sequencial")).AsInteger() <= 0)
        throw uAppCore::ERecNotFoundError(QStringLiteral("Erro: Informe um registro válido e tente novamente"));
    const QVariant sequencial = qryCorrecoes.FieldByName(QStringLiteral("sequencial")).Value();
    QString texto = qryCorrecoes.FieldByName(QStringLiteral("correcao")).AsString();
    if (!PedirTexto(texto) || texto.isEmpty()) return;
    TCartasCorrecao::Alterar(qryCorrecoes.FieldByName(QStringLiteral("id")).Value(), texto);
    ReabrirCorrecoes(sequencial);
}

void TfrmCartaCorrecao::actExcluirExecute() {
    if (qryCorrecoes.IsEmpty() || qryCorrecoes.FieldByName(QStringLiteral("sequencial")).AsInteger() <= 0)
        throw uAppCore::ERecNotFoundError(QStringLiteral("Erro: Informe um registro válido e tente novamente"));
    if (MessageBox(QString::fromUtf8("Confirma a exclusão do registro?"), QStringLiteral("Excluir Registro"),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    TCartasCorrecao::Excluir(qryCorrecoes.FieldByName(QStringLiteral("id")).Value());
    ReabrirCorrecoes();
    MessageBox(QString::fromUtf8("Operação realizada com sucesso"), QStringLiteral("Excluir Registro"),
               MB_OK | MB_ICONINFORMATION);
}

void TfrmCartaCorrecao::actRegistrarExecute() {
    if (!NotaCarregada())
        throw uAppCore::ERecNotFoundError(QStringLiteral("Erro: Informe uma chave de acesso válida e tente novamente"));
    const QString chave = qryNota.FieldByName(QStringLiteral("chave_acesso")).AsString().trimmed();
    ValidarChaveAcesso(chave);
    if (qryCorrecoes.IsEmpty())
        throw uAppCore::ERecNotFoundError(QStringLiteral("Erro: Informe um registro válido e tente novamente"));
    const QString correcao = qryCorrecoes.FieldByName(QStringLiteral("correcao")).AsString().trimmed();
    if (correcao.size() < 15)
        throw uAppCore::ERecNotFoundError(QString::fromUtf8(
            "Erro: Informe a descrição da correção com no mínimo 15 caracteres e tente novamente"));

    AvisarStatus(QStringLiteral("Enviando dados..."));
    const auto fechar = qScopeGuard([] { AvisarStatus(QString()); });
    auto controlador = std::dynamic_pointer_cast<INFeControladorBase>(Config->CriarControladorNFe());
    if (!controlador) throw EInvalidOperation(QStringLiteral("Correction letter: no NF-e controller registered"));
    const auto situacao = controlador->ConsultarSituacao(chave);
    const TKitXmlElement raiz = situacao->Root();
    const QString cStat = raiz.FirstChild("cStat").Text();
    if (cStat != u"100" && cStat != u"150")
        throw EOperacaoInvalida(QString::fromUtf8("Erro: Operação inválida. NF-e não autorizada. (%1-%2)")
                                              .arg(cStat, raiz.FirstChild("xMotivo").Text()));
    const TField& sequencial = qryCorrecoes.FieldByName(QStringLiteral("sequencial"));
    if (sequencial.IsNull()) throw uAppCore::ERecNotFoundError(QStringLiteral("Erro: Sequencial inválido!"));

    TEmpresas empresa;
    empresa.FindByKey(CodigoEmpresaAtual());
    TcceRetornoEnvio retorno;
    QString lote;
    controlador->EnviarCartaCorrecao(chave, empresa.GetCGC(), sequencial.AsString(), correcao, 1, retorno, lote);
    try {
        TCartasCorrecao::Registrar(qryCorrecoes.FieldByName(QStringLiteral("id")).Value(), retorno, lote);
    } catch (const Exception& E) {
        // SEFAZ holds the event now and would refuse it again as a duplicate:
        // its protocol and answer must not be lost with the rolled-back row.
        GetLogger()->Error(QStringLiteral("CC-e registered at SEFAZ but not stored: key %1, sequence %2, protocol %3, "
                                          "environment %4, error: %5\nanswer: %6\nbatch: %7")
                               .arg(chave, sequencial.AsString(), retorno.nProt, QString::number(retorno.tpAmb),
                                    E.Message(), retorno.XmlEvento, lote));
        throw;
    }
    ReabrirCorrecoes(sequencial.Value());
    AvisarStatus(QString());
    MessageBox(QStringLiteral("Processo finalizado"), Caption(), MB_OK | MB_ICONINFORMATION);
}

void TfrmCartaCorrecao::actImprimirExecute() {
    if (!CorrecaoRegistrada()) return;
    TLocalConfig& local = GetLocalConfig();
    TNotas::ImprimirCartaCorrecao(qryNota.FieldByName(QStringLiteral("chave_acesso")).AsString(),
                                  qryCorrecoes.FieldByName(QStringLiteral("protocolo")).AsString(),
                                  local.GetQtdeCopiasDANFE(), 1, TAcoesNotasFiscais::ImpressoraNotas());
}

void TfrmCartaCorrecao::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState() && focusWidget() == edtChaveAcesso) {
        Key = 0;
        spdPesquisarClick();
        return;
    }
    TfrmDlgOkCancelHelp::FormKeyDown(Key, Shift);
}
