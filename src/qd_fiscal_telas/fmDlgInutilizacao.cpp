/*
 * Asks SEFAZ to void a range of invoice numbers and lists the ranges already recorded in the local
 * database. btnSolicitarClick checks the input, cuts the range into blocks and, for each, calls
 * the web service, logs the exchange and stores the result in a transaction of its own.
 * btnConsultarClick never contacts SEFAZ: it builds a query from the same fields and writes the
 * rows as fixed-width text into mmListagem. Both take the document model from Modelo(), and a
 * change of model reloads the series from Config.
 */
#include "fmDlgInutilizacao.h"

#include "uMaiusculas.h"
#include "uServicosNFe.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <fmDlgStatus.h>
#include <uAppCoreExcecoes.h>
#include <uAppCoreValidadores.h>
#include <uNFe_Controlador.h>
#include <uQD_Proc.h>
#include <ztButton.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QThread>
#include <QVBoxLayout>

namespace fmDlgInutilizacao_impl {

// Event code given to GravarLogSistema for both log entries of a block.
constexpr Byte EventoInutilizacao = 9;
// The most numbers one request covers; btnSolicitarClick splits a longer range.
constexpr int NumerosPorBloco = 10000;

// Integer field limited to Digitos characters. The limit of 9 on the document numbers also keeps
// the block arithmetic in btnSolicitarClick within an int.
TztEdit* NovoNumero(QWidget* Pai, const char* Nome, int Digitos) {
    auto* e = new TztEdit(Pai, QLatin1String(Nome));
    e->SetEditStyle(esInteger);
    e->SetMaxLength(Digitos);
    return e;
}


// Whatever is not "65" is named NF-e, which is enough because Modelo() returns only "55" or "65".
QString NomeModelo(const QString& Modelo) { return Modelo == u"65" ? QStringLiteral("NFC-e") : QStringLiteral("NF-e"); }

}  // namespace fmDlgInutilizacao_impl

using namespace fmDlgInutilizacao_impl;

// Replaceable wait between blocks; an empty function means no wait. It sleeps in 50 ms slices and
// handles events after each, so the windows keep repainting. The time is rounded up to whole
// slices: 1000 ms takes 20 of them, 1010 ms takes 21.
std::function<void(int Ms)> TfrmDlgInutilizacao::Pausa = [](int Ms) {
    for (int passado = 0; passado < Ms; passado += 50) {
        QThread::msleep(50);
        QCoreApplication::processEvents();
    }
};

TfrmDlgInutilizacao::TfrmDlgInutilizacao(QWidget* Owner) : TfrmDlgGeneric(Owner) {
    setObjectName(QStringLiteral("frmDlgInutilizacao"));
    SetCaption(QString::fromUtf8("Solicitar Inutilização da Numeração de NF-e/NFC-e (SEFAZ)"));
    SetClientSize(780, 520);
    cboModelo = new QComboBox(this);
    cboModelo->setObjectName(QStringLiteral("cboModelo"));
    // The order matters: Modelo() reads index 1 as NFC-e and anything else as NF-e.
    cboModelo->addItems({QStringLiteral("NF-e"), QStringLiteral("NFC-e")});
    edtAno = NovoNumero(this, "edtAno", 4);
    edtSerie = NovoNumero(this, "edtSerie", 3);
    edtNumIni = NovoNumero(this, "edtNumIni", 9);
    edtNumFin = NovoNumero(this, "edtNumFin", 9);
    edtJustificativa = new TztEdit(this, QStringLiteral("edtJustificativa"));
    edtJustificativa->SetMaxLength(255);
    edtJustificativa->setValidator(new TValidadorMaiusculas(edtJustificativa));
    mmListagem = new QPlainTextEdit(this);
    mmListagem->setObjectName(QStringLiteral("mmListagem"));
    mmListagem->setLineWrapMode(QPlainTextEdit::NoWrap);
    mmListagem->setFont(QFont(QStringLiteral("Liberation Mono"), 9));
    lblQtdeCaracteres = new QLabel(this);
    lblQtdeCaracteres->setObjectName(QStringLiteral("lblQtdeCaracteres"));
    auto* grpListar = new QGroupBox(QStringLiteral("Listar..."), this);
    grpListar->setObjectName(QStringLiteral("rgListar"));
    rbInutilizadas = new QRadioButton(QStringLiteral("&Inutilizadas"), grpListar);
    rbInutilizadas->setObjectName(QStringLiteral("rbInutilizadas"));
    rbInutilizadas->setChecked(true);
    (new QVBoxLayout(grpListar))->addWidget(rbInutilizadas);
    btnSolicitar = new TztButton(this, QStringLiteral("btnSolicitar"));
    btnSolicitar->SetCaption(QStringLiteral("&Solicitar"));
    btnConsultar = new TztButton(this, QStringLiteral("btnConsultar"));
    btnConsultar->SetCaption(QStringLiteral("&Consultar**"));
    btnFechar = new TztButton(this, QStringLiteral("btnFechar"));
    btnFechar->SetCaption(QStringLiteral("&Fechar"));
    btnFechar->SetCancel(true);
    btnFechar->SetModalResult(mrCancel);

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Modelo:"), cboModelo);
    campos->addRow(QStringLiteral("Ano:"), edtAno);
    campos->addRow(QString::fromUtf8("Série: *"), edtSerie);
    campos->addRow(QStringLiteral("Num. Ini.*"), edtNumIni);
    campos->addRow(QStringLiteral("Num. Fin.*"), edtNumFin);
    auto* notas = new QLabel(QString::fromUtf8("* Para consultar todos os registros deixar 0 (zero) no campos Série, "
                                               "Num. Ini. e Num. Fin.\n** Consulta realizada no banco de dados LOCAL"),
                             this);
    notas->setObjectName(QStringLiteral("lblNotas"));
    notas->setWordWrap(true);
    auto* esquerda = new QVBoxLayout;
    esquerda->addLayout(campos);
    esquerda->addWidget(grpListar);
    esquerda->addWidget(notas);
    esquerda->addStretch(1);
    auto* listagem = new QVBoxLayout;
    listagem->addWidget(mmListagem, 1);
    listagem->addWidget(lblQtdeCaracteres);
    auto* corpo = new QHBoxLayout;
    corpo->addLayout(esquerda);
    corpo->addLayout(listagem, 1);
    auto* justificativa = new QFormLayout;
    justificativa->addRow(QStringLiteral("Justificativa"), edtJustificativa);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnSolicitar);
    botoes->addWidget(btnConsultar);
    botoes->addWidget(btnFechar);
    auto* v = new QVBoxLayout(this);
    v->addLayout(corpo, 1);
    v->addLayout(justificativa);
    v->addLayout(botoes);
    setTabOrder(cboModelo, edtAno);
    setTabOrder(edtAno, edtSerie);
    setTabOrder(edtSerie, edtNumIni);
    setTabOrder(edtNumIni, edtNumFin);
    setTabOrder(edtNumFin, edtJustificativa);
    setTabOrder(edtJustificativa, rbInutilizadas);
    setTabOrder(rbInutilizadas, btnSolicitar);
    setTabOrder(btnSolicitar, btnConsultar);
    setTabOrder(btnConsultar, btnFechar);
    setTabOrder(btnFechar, mmListagem);

    // Connected at the end of the constructor, after the items were added, so filling the list
    // does not trigger the handler. FormCreate calls it explicitly.
    Ligar(cboModelo, &QComboBox::currentIndexChanged, this, &TfrmDlgInutilizacao::cboModeloChange);
    Ligar(btnSolicitar, &QPushButton::clicked, this, &TfrmDlgInutilizacao::btnSolicitarClick);
    Ligar(btnConsultar, &QPushButton::clicked, this, &TfrmDlgInutilizacao::btnConsultarClick);
    Ligar(mmListagem, &QPlainTextEdit::textChanged, this, &TfrmDlgInutilizacao::mmListagemChange);
}

void TfrmDlgInutilizacao::FormCreate() {
    TfrmDlgGeneric::FormCreate();
    edtAno->SetAsInteger(YearOf(Date()));
    edtNumIni->SetAsInteger(0);
    edtNumFin->SetAsInteger(0);
    edtJustificativa->clear();
    // Fills in the series, which is why no default is set for edtSerie above.
    cboModeloChange();
    // Writes the first count, since textChanged has not fired for the still empty list.
    mmListagemChange();
}

void TfrmDlgInutilizacao::Executar() {
    TFormPtr<TfrmDlgInutilizacao> f(TForm::Create<TfrmDlgInutilizacao>());
    f->ShowModal();
}

QString TfrmDlgInutilizacao::Modelo() const {
    return cboModelo->currentIndex() == 1 ? QStringLiteral("65") : QStringLiteral("55");
}

void TfrmDlgInutilizacao::cboModeloChange() {
    // Without a configuration the series field is left as it is. Otherwise a change of model
    // replaces whatever series the user had typed.
    if (!Config) return;
    edtSerie->SetAsInteger(Modelo() == u"65" ? Config->NFCeConfig.GetSerie() : Config->GetSerieNFe());
}

void TfrmDlgInutilizacao::mmListagemChange() {
    // Padded to three digits: 7 characters show as "007", 1234 as "1234".
    lblQtdeCaracteres->setText(Format(QStringLiteral("Qtde de Caracteres: %.3d"), {int(mmListagem->toPlainText().size())}));
}

void TfrmDlgInutilizacao::btnSolicitarClick() {
    const int inicial = int(edtNumIni->AsInteger());
    const int final_ = int(edtNumFin->AsInteger());
    // Both ends are included, so 100 to 100 is a valid range of one number, while 100 to 99 and
    // anything with a zero are refused. The zeros set by FormCreate therefore have to be replaced
    // before a request.
    if (inicial <= 0 || final_ <= 0 || final_ < inicial)
        throw uAppCore::EValidationError(
            QString::fromUtf8("Faixa de numeração informada inválida. Verifique e tente novamente"));
    // SEFAZ's schema refuses blanks at either end, and they say nothing.
    const QString justificativa = edtJustificativa->text().trimmed();
    // Measured after trimming, so blanks cannot make up the minimum of 15 characters.
    if (justificativa.size() < 15 || justificativa.size() > 255)
        throw uAppCore::EValidationError(QString::fromUtf8(
            "Erro: Informe a justificativa do pedido de inutilização com tamanho entre 15 e 255 caracteres"));
    const QString modelo = Modelo();
    const QString nome = NomeModelo(modelo);
    const int serie = int(edtSerie->AsInteger());
    const Word ano = Word(edtAno->AsInteger());
    // The cast gives null when the configuration's controller does not implement
    // INFeControladorBase, and the request stops before anything is sent.
    auto controlador = std::dynamic_pointer_cast<INFeControladorBase>(
        modelo == u"65" ? Config->CriarControladorNFCe() : Config->CriarControladorNFe());
    if (!controlador) throw EInvalidOperation(QString::fromUtf8("Controlador de NF-e indisponível"));
    const TDBContext compartilhado = TDBContext::Compartilhado();
    const QString cnpj = ServicosNFe::CnpjEmpresaAtual(compartilhado);
    // Stays at -1 when the current company is not found.
    int uf = -1;
    {
        // The inner scope releases the company's record before the long wait on the web service.
        TEmpresas empresa(nullptr, compartilhado);
        if (empresa.FindByKey(CodigoEmpresaAtual())) uf = TUFs::CodigoIBGE(empresa.GetUF().trimmed());
    }
    // Extra milliseconds added to the one-second pause after each block; 0 when the setting is
    // absent.
    const int intervalo =
        GetLocalConfig().Arquivo().ReadInteger(QStringLiteral("webservice_sefaz"), QStringLiteral("intervalo"), 0);

    int blocos = 0;
    {
        TCursorGuard ampulheta;
        const QString aguarde = QStringLiteral("Aguarde... Contatando WebService da SEFAZ");
        TfrmDlgStatus* status = MostrarStatus(aguarde, true);
        // Closes the status window on every way out, including an exception from a block. The
        // enclosing scope also ends it and the hourglass before the final message box.
        auto fim = qScopeGuard([status] { FecharStatus(status); });
        // Number of blocks, rounded up: for 1 to 25000, 24999 / 10000 + 1 = 3.
        status->SetMaximo((final_ - inicial) / NumerosPorBloco + 1);
        // No step in the header: inicio moves on only at the end of a block that succeeded. The
        // range 1 to 25000 runs as 1-10000, 10001-20000 and 20001-25000.
        for (int inicio = inicial; inicio <= final_;) {
            const int termino = std::min(final_, inicio + NumerosPorBloco - 1);
            status->SetMensagem(Format(aguarde + QString::fromUtf8("\r\nEfetuando a inutilização da faixa %.9d a %.9d"),
                                       {inicio, termino}));
            // trsInutilizacao: each accepted block is kept, whatever the next one does.
            IConnectionSessionPtr trsInutilizacao =
                Connection->NovaSessao(QStringLiteral("read_committed\nrec_version\nwait"));
            // Started outside the try, so a failure to start goes straight up without a rollback.
            // Each block has its own session; if the third fails, the first two stay committed.
            trsInutilizacao->StartTransaction();
            try {
                QString xmlPedido, xmlResposta;
                // Fills xmlPedido and xmlResposta, which the log entries and the stored record
                // below need, so it has to come first.
                controlador->InutilizarNumeracao(uf, cnpj, ano, serie, inicio, termino, justificativa, xmlPedido,
                                                 xmlResposta, modelo);
                GravarLogSistema(Format(QString::fromUtf8("INUTILIZAÇÃO DE NUMERAÇÃO DE %s SOLICITADA: %.3d (%.9d-%.9d)"),
                                        {nome, serie, inicio, termino}),
                                 EventoInutilizacao, true, xmlPedido);
                ServicosNFe::GravarInutilizacao(*trsInutilizacao, {inicio, termino, serie, modelo, edtAno->text().trimmed(),
                                                                   justificativa, xmlPedido, xmlResposta});
                GravarLogSistema(Format(QString::fromUtf8("INUTILIZAÇÃO DE NUMERAÇÃO DE %s HOMOLOGADA: %.3d (%.9d-%.9d)"),
                                        {nome, serie, inicio, termino}),
                                 EventoInutilizacao, true, xmlResposta);
                // Counts finished blocks for the progress bar and the closing message. A failing
                // Commit throws, so this early count is not used then.
                ++blocos;
                trsInutilizacao->Commit();
            } catch (...) {
                // Asked first because the transaction may already be over when the error arrives,
                // for instance from Commit.
                if (trsInutilizacao->GetTransaction().InTransaction()) trsInutilizacao->Rollback();
                // Ends the whole loop: the remaining blocks are not tried, and the user sees the
                // error instead of the closing message.
                throw;
            }
            // Spaces out the calls to the web service; it also runs after the last block.
            if (Pausa) Pausa(1000 + intervalo);
            inicio = termino + 1;
            status->SetPosicao(blocos);
        }
    }
    if (blocos == 0)
        MessageBox(QString::fromUtf8("Ocorreu um erro tentando executar a operação. Nenhuma inutilização foi realizada"),
                   QString::fromUtf8("Inutilização de NF-e"), MB_OK | MB_ICONERROR);
    else
        MessageBox(QString::fromUtf8("Inutilização de numeração efetuada com sucesso"), Caption(),
                   MB_OK | MB_ICONINFORMATION);
}

void TfrmDlgInutilizacao::btnConsultarClick() {
    if (!rbInutilizadas->isChecked()) return;
    mmListagem->clear();
    // Rows without a company are listed too, whichever company is current.
    QString sql = QStringLiteral(
        "select ni.doc_ini, ni.doc_fin, ni.serie, ni.modelo, 'INUTIL.' as tipo, ni.ano_inut, ni.dh_inut,  'INUTILIZADO' "
        "as status, ni.just_inut from nfe_inutilizadas ni where (ni.modelo = :modelo) and (ni.acodempresa = :empresa "
        "or ni.acodempresa is null)");
    const int serie = int(edtSerie->AsInteger());
    const int final_ = int(edtNumFin->AsInteger());
    // Series 0 means all series, so the condition is left out.
    if (serie >= 1) sql += QStringLiteral(" and (ni.serie = :serie)");
    // The last number alone decides whether the range is filtered; a first number with 0 as the
    // last has no effect. Only stored ranges lying wholly inside match: for 100 to 200, 150-180 is
    // listed and 150-250 is not.
    if (final_ >= 1) sql += QStringLiteral(" and ni.doc_ini >= :doc_ini and doc_fin <= :doc_fin");
    // Column 1 is doc_ini, so the list follows the first number of each range.
    sql += QStringLiteral(" order by 1 ");
    IConsultaPtr q = NovaConsultaNoContexto(TDBContext::Compartilhado());
    q->GetSQL().SetText(sql);
    q->ParamByName(QStringLiteral("modelo")).SetAsString(Modelo());
    q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    // Bound under the same test that added ":serie" to the text; the two must change together. The
    // value goes as zero-padded text, so series 1 becomes "001".
    if (serie >= 1) q->ParamByName(QStringLiteral("serie")).SetAsString(Format(QStringLiteral("%.3d"), {serie}));
    // Same pairing for the range, with nine digits: 100 becomes "000000100". Equal lengths make
    // text order agree with numeric order.
    if (final_ >= 1) {
        q->ParamByName(QStringLiteral("doc_ini"))
            .SetAsString(Format(QStringLiteral("%.9d"), {int(edtNumIni->AsInteger())}));
        q->ParamByName(QStringLiteral("doc_fin")).SetAsString(Format(QStringLiteral("%.9d"), {final_}));
    }
    q->Open();
    QStringList linhas{
        QString::fromUtf8("Doc Ini.   Doc Fin.   Série  Mod.  Ano   Tipo        Data/Hora            Status       "
                          "Justificativa"),
        QStringLiteral("---------  ---------  -----  ----  ----  ----------  -------------------  -----------  "
                       "----------------------------------------")};
    for (q->First(); !q->Eof(); q->Next()) {
        auto t = [&](const char* Campo) { return q->FieldByName(QLatin1String(Campo)).AsString(); };
        // Each width matches a column of dashes above, and the precision cuts longer text so that
        // the columns stay aligned; a justification shows at most its first 40 characters. A
        // series that is not a number is printed as 000, because toInt returns 0 for it.
        linhas << Format(QStringLiteral("%9.9s  %9.9s  %3.3d     %-2.2s   %4.4s  %10.10s  %19.19s  %11.11s  %-40.40s"),
                         {t("doc_ini"), t("doc_fin"), t("serie").trimmed().toInt(), t("modelo"), t("ano_inut"),
                          t("tipo"), t("dh_inut"), t("status"), t("just_inut")});
    }
    // Set in one go, so the character count is refreshed once for the whole list, headings
    // included.
    mmListagem->setPlainText(linhas.join(u'\n'));
}
