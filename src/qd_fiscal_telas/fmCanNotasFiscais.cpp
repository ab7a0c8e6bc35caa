#include "fmCanNotasFiscais.h"

#include "uCancelamentoNotasFiscais.h"
#include "uServicosNFe.h"

#include <CustomEdit.h>
#include <DBClient.h>
#include <DBGrids.h>
#include <dmEmpresas.h>
#include <Guard.h>
#include <Math.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmDocumentosFiscais.h>
#include <dmUsuarios.h>
#include <uAppCoreExcecoes.h>
#include <uAppCoreValidadores.h>
#include <uCancelamentoNotaLancada.h>
#include <uEventos.h>
#include <uQD_Proc.h>
#include <ztButton.h>

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QToolBar>
#include <QVBoxLayout>

namespace fmCanNotasFiscais_impl {

const char* const Modelos[] = {"00", "01", "02", "55"};

QString Texto(TDataSet& D, const char* Campo) { return D.FieldByName(QLatin1String(Campo)).AsString().trimmed(); }

// The identity of a note as the three look-ups bind it; the supplier's
// number only for an inbound note.
void Identidade(IConsulta& Q, const QString& Tipo, const QString& Modelo, const QString& CpfCnpj,
                const QString& Serie, const QString& Documento) {
    Q.ParamByName(QStringLiteral("tipo")).SetAsString(Tipo);
    Q.ParamByName(QStringLiteral("modelo")).SetAsString(Modelo);
    Q.ParamByName(QStringLiteral("serie")).SetAsString(Serie);
    Q.ParamByName(QStringLiteral("documento")).SetAsString(Documento);
    Q.ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    if (Tipo == u"E") Q.ParamByName(QStringLiteral("acgc")).SetAsString(CpfCnpj);
}

int Contar(const QString& Tipo, const QString& Modelo, const QString& CpfCnpj, const QString& Serie,
           const QString& Documento, const char* Status) {
    IConsultaPtr q = NovaConsultaNoContexto(TDBContext::Compartilhado());
    q->GetSQL().SetText(QStringLiteral("select count(*) from notas where documento = :documento and modelo = :modelo "
                                       "and serie = :serie and tipo = :tipo and acodempresa = :empresa "
                                       "and astatus in (%1)")
                            .arg(QLatin1String(Status)) +
                        (Tipo == u"E" ? QStringLiteral(" and acgc = :acgc") : QString()));
    Identidade(*q, Tipo, Modelo, CpfCnpj, Serie, Documento);
    q->Open();
    return q->Fields()[0].AsInteger();
}

}  // namespace fmCanNotasFiscais_impl

using namespace fmCanNotasFiscais_impl;
using ServicosNFe::EventoCancelamento;
using ServicosNFe::UsuarioAtual;

TfrmCanNotasFiscais::TfrmCanNotasFiscais(QWidget* Owner)
    : TfrmToolBarForm(Owner), qryNota(std::make_shared<TConsulta>()), qryItens(std::make_shared<TConsulta>()) {
    setObjectName(QStringLiteral("frmCanNotasFiscais"));
    SetCaption(QStringLiteral("Cancelamento de Notas Fiscais"));
    SetClientSize(860, 560);
    // Buttons of a tool bar are hidden through their place in it.
    for (QAction* a : MainToolBar->actions()) {
        QWidget* w = MainToolBar->widgetForAction(a);
        if (w && (w == tbIncluir || w == tbSalvar || w == tbExcluir || w == tbCancelar)) a->setVisible(false);
    }

    auto* selecao = new QGroupBox(QString::fromUtf8("Nota Fiscal"), this);
    selecao->setObjectName(QStringLiteral("grpSelecao"));
    cboTipo = new QComboBox(selecao);
    cboTipo->setObjectName(QStringLiteral("cboTipo"));
    cboTipo->addItems({QStringLiteral("ENTRADA"), QString::fromUtf8("SAÍDA")});
    cboModelo = new QComboBox(selecao);
    cboModelo->setObjectName(QStringLiteral("cboModelo"));
    cboModelo->addItems({QStringLiteral("00 - Romaneio"), QStringLiteral("01 - Nota Fiscal - Modelo 1"),
                         QStringLiteral("02 - Nota Fiscal ao Consumidor"),
                         QString::fromUtf8("55 - Nota Fiscal Eletrônica")});
    edtSerie = new TztEdit(selecao, QStringLiteral("edtSerie"));
    edtSerie->SetMaxLength(3);
    edtDocumento = new TztEdit(selecao, QStringLiteral("edtDocumento"));
    edtDocumento->SetEditStyle(esInteger);
    edtCpfCnpj = new TztEdit(selecao, QStringLiteral("edtCpfCnpj"));
    edtCpfCnpj->SetMaxLength(18);
    btnAbrir = new TztButton(selecao, QStringLiteral("btnAbrir"));
    btnAbrir->SetCaption(QStringLiteral("&Abrir"));
    btnLimpar = new TztButton(selecao, QStringLiteral("btnLimpar"));
    btnLimpar->SetCaption(QStringLiteral("Limpar"));
    btnConfirmar = new TztButton(selecao, QStringLiteral("btnConfirmar"));
    btnConfirmar->SetCaption(QStringLiteral("Confimar"));
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Tipo"), cboTipo);
    f->addRow(QStringLiteral("Modelo"), cboModelo);
    f->addRow(QString::fromUtf8("Série"), edtSerie);
    f->addRow(QString::fromUtf8("Nº Documento"), edtDocumento);
    f->addRow(QStringLiteral("CPF / CNPJ"), edtCpfCnpj);
    auto* botoes = new QVBoxLayout;
    botoes->addWidget(btnAbrir);
    botoes->addWidget(btnLimpar);
    botoes->addWidget(btnConfirmar);
    botoes->addStretch(1);
    lblNota = new QLabel(selecao);
    lblNota->setObjectName(QStringLiteral("lblNota"));
    lblNota->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblNota->setMinimumWidth(360);
    auto* h = new QHBoxLayout(selecao);
    h->addLayout(f);
    h->addLayout(botoes);
    h->addWidget(lblNota, 1);
    AdicionarAoCorpo(selecao);

    dsItens.SetDataSet(qryItens->GetDataSet());
    dbgItens = new TDBGrid(this, QStringLiteral("dbgItens"));
    dbgItens->SetDataSource(&dsItens);
    dbgItens->SetReadOnly(true);
    for (const auto& [campo, titulo, largura] :
         {std::tuple{"acodproduto", "Código", 90}, std::tuple{"adescricao", "Descrição", 260},
          std::tuple{"nqtde", "Quant", 70}, std::tuple{"aunidade", "Und", 40},
          std::tuple{"nunid_trans", "Quant. Conv.", 80}, std::tuple{"npreco", "Preço", 80},
          std::tuple{"preco_conv", "Preço Conv.", 80}, std::tuple{"npercdesc", "% Desc.", 60},
          std::tuple{"npercicms", "% ICMS", 60}, std::tuple{"npercipi", "% IPI", 60}})
        dbgItens->Columns().Add(QLatin1String(campo), QString::fromUtf8(titulo)).SetWidth(largura);
    AdicionarAoCorpo(dbgItens);

    setTabOrder(cboTipo, cboModelo);
    setTabOrder(cboModelo, edtSerie);
    setTabOrder(edtSerie, edtDocumento);
    setTabOrder(edtDocumento, edtCpfCnpj);
    setTabOrder(edtCpfCnpj, btnAbrir);
    setTabOrder(btnAbrir, btnConfirmar);
    setTabOrder(btnConfirmar, btnLimpar);

    Ligar(cboTipo, &QComboBox::currentIndexChanged, this, &TfrmCanNotasFiscais::cboTipoChange);
    Ligar(cboModelo, &QComboBox::currentIndexChanged, this, &TfrmCanNotasFiscais::cboModeloChange);
    Ligar(btnAbrir, &QPushButton::clicked, this, &TfrmCanNotasFiscais::btnAbrirClick);
    Ligar(btnLimpar, &QPushButton::clicked, this, &TfrmCanNotasFiscais::btnLimparClick);
    Ligar(btnConfirmar, &QPushButton::clicked, this, &TfrmCanNotasFiscais::btnConfirmarClick);
}

TfrmCanNotasFiscais::~TfrmCanNotasFiscais() = default;

void TfrmCanNotasFiscais::FormCreate() {
    TfrmToolBarForm::FormCreate();
    cboTipo->setCurrentIndex(1);
    cboModelo->setCurrentIndex(1);
    cboTipoChange();
    cboModeloChange();
    btnConfirmar->setEnabled(false);
    MostrarNota();
}

QString TfrmCanNotasFiscais::Tipo() const { return cboTipo->currentIndex() == 0 ? QStringLiteral("E") : QStringLiteral("S"); }

QString TfrmCanNotasFiscais::Modelo() const {
    const int i = cboModelo->currentIndex();
    return QLatin1String(Modelos[i >= 0 && i < 4 ? i : 1]);
}

void TfrmCanNotasFiscais::cboTipoChange() { edtCpfCnpj->setEnabled(Tipo() == u"E"); }

void TfrmCanNotasFiscais::cboModeloChange() { edtDocumento->SetMaxLength(Modelo() == u"55" ? 9 : 6); }

QString TfrmCanNotasFiscais::Digitos() const {
    return edtCpfCnpj->text().remove(QRegularExpression(QStringLiteral("[^0-9]")));
}

bool TfrmCanNotasFiscais::AbrirNota(const QString& Tipo, const QString& Modelo, const QString& CpfCnpj,
                                    const QString& Serie, const QString& Documento) {
    qryItens->Close();
    qryNota->Close();
    const bool entrada = Tipo == u"E";
    QStringList colunas{
        QStringLiteral("n.id"), QStringLiteral("n.documento"), QStringLiteral("n.dvenda"), QStringLiteral("n.especie"),
        QStringLiteral("n.dentsaid"), QStringLiteral("n.setor_id"), QStringLiteral("n.cfop"),
        entrada ? QStringLiteral("0 as pedido_id") : QStringLiteral("n.pedido_id"), QStringLiteral("n.modelo"),
        QStringLiteral("n.serie"), QStringLiteral("n.valor_contabil"), QStringLiteral("n.astatus"),
        QStringLiteral("n.ag_marc_preco"),
        entrada ? QStringLiteral("f.arazaosocial as anome") : QStringLiteral("c.anome"),
        entrada ? QStringLiteral("f.afantasia") : QStringLiteral("c.aapelido as afantasia"), QStringLiteral("p.numero"),
        entrada ? QStringLiteral("n.acodfornecedor as cod_participante") : QStringLiteral("n.acodcliente as cod_participante"),
        QStringLiteral("n.nvalorcomissao"), QStringLiteral("n.acodvendedor"),
        QStringLiteral("case n.modelo when '00' then '00-Romaneio' when '01' then '01-NF Modelo 1' when '02' then "
                       "'02-NF Consumidor' when '37' then '37-Cupom Fiscal' when '55' then '55-NF-e' end as desc_modelo"),
        QStringLiteral("tn.atipo"), QStringLiteral("n.nvalorcomissao_corretor"), QStringLiteral("n.acodcorretor"),
        QStringLiteral("n.emitida"), QStringLiteral("n.tipo"),
        // What the cancellation steps shared with the entry screens read.
        entrada ? QStringLiteral("f.arazaosocial as anomecliente") : QStringLiteral("c.anome as anomecliente"),
        QStringLiteral("n.acodcliente"), QStringLiteral("n.acodfornecedor")};
    const QString tabelas =
        entrada ? QStringLiteral("notas n\tinner join fornecedor f on (n.acodfornecedor = f.acodfornecedor) left join "
                                 "pedidos p on (n.pedido_id = p.id) left join tipos_nota tn on (n.tipo_nota_id = tn.id)")
                : QStringLiteral("notas n\tleft join cliente c on (n.acodcliente = c.acodcliente) left join pedidos p "
                                 "on (n.pedido_id = p.id) left join tipos_nota tn on (n.tipo_nota_id = tn.id)");
    QStringList condicoes{QStringLiteral("(n.tipo = :tipo)"), QStringLiteral("(n.modelo = :modelo)"),
                          QStringLiteral("(n.documento = :documento)"), QStringLiteral("(n.serie = :serie)"),
                          QStringLiteral("(n.acodempresa = :empresa)")};
    if (entrada) condicoes << QStringLiteral("(n.acgc = :acgc)");
    qryNota->GetSQL().SetText(QStringLiteral("select ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" from ") +
                              tabelas + QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and ")) +
                              QStringLiteral(" order by n.id"));
    Identidade(*qryNota, Tipo, Modelo, CpfCnpj, Serie, Documento);
    qryNota->Open();
    if (qryNota->IsEmpty()) {
        qryNota->Close();
        MostrarNota();
        return false;
    }
    qryNota->First();
    qryItens->GetSQL().SetText(QStringLiteral(
        "select i.*, p.adescricao, i.nsubtotal / i.nunid_trans preco_conv from notas_items i inner join produtos p on "
        "(i.acodproduto = p.acodproduto and i.acodempresa = p.acodempresa) where i.nota_id = :id"));
    qryItens->ParamByName(QStringLiteral("id")).SetAsInteger(Nota().FieldByName(QStringLiteral("id")).AsInteger());
    qryItens->Open();
    for (const char* campo : {"nqtde"})
        if (TField* c = qryItens->FindField(QLatin1String(campo))) c->SetDisplayFormat(QStringLiteral("##,##0.####"));
    for (const char* campo : {"npreco", "preco_conv"})
        if (TField* c = qryItens->FindField(QLatin1String(campo))) c->SetDisplayFormat(QStringLiteral("#,###,##0.00"));
    for (const char* campo : {"npercdesc", "npercicms", "npercipi"})
        if (TField* c = qryItens->FindField(QLatin1String(campo))) c->SetDisplayFormat(QStringLiteral("##0.00"));
    if (TField* c = qryNota->FindField(QStringLiteral("valor_contabil")))
        c->SetDisplayFormat(QStringLiteral("#,###,###,##0.00"));
    MostrarNota();
    return true;
}

void TfrmCanNotasFiscais::MostrarNota() {
    if (!qryNota->GetDataSet()->Active()) {
        lblNota->clear();
        return;
    }
    TDataSet& n = Nota();
    const QString status = Texto(n, "astatus");
    auto data = [&](const char* Campo) {
        TField& f = n.FieldByName(QLatin1String(Campo));
        return f.IsNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), f.AsDateTime());
    };
    lblNota->setText(
        QString::fromUtf8("ID: %1   Documento: %2   Série: %3   %4\nEmissão: %5   Entrada/Saída: %6\n"
                          "Participante: %7 - %8 (%9)\nPedido: %10   Setor: %11   Situação: %12\nValor: R$ %13")
            .arg(Texto(n, "id"), Texto(n, "documento"), Texto(n, "serie"), Texto(n, "desc_modelo"), data("dvenda"),
                 data("dentsaid"), FormatFloat(QStringLiteral("00000"), n.FieldByName(QStringLiteral("cod_participante")).AsFloat()),
                 Texto(n, "anome"), Texto(n, "afantasia"))
            .arg(Texto(n, "numero"), Texto(n, "setor_id"),
                 status == u"E" ? QStringLiteral("EMITIDA") : status == u"C" ? QStringLiteral("CANCELADA") : status,
                 FormatCurr(QStringLiteral("#,###,###,##0.00"), n.FieldByName(QStringLiteral("valor_contabil")).AsCurrency())));
}

void TfrmCanNotasFiscais::VerificarJaCancelada(const QString& Tipo, const QString& Modelo, const QString& CpfCnpj,
                                               const QString& Serie, const QString& Documento) {
    if (Contar(Tipo, Modelo, CpfCnpj, Serie, Documento, "'C', 'M'") > 0)
        throw uAppCore::EValidationError(QStringLiteral("Esta nota já foi cancelada"));
}

void TfrmCanNotasFiscais::AvisarDuplicados(const QString& Tipo, const QString& Modelo, const QString& CpfCnpj,
                                           const QString& Serie, const QString& Documento) {
    const int n = Contar(Tipo, Modelo, CpfCnpj, Serie, Documento, "'E', 'T'");
    if (n > 1)
        MessageBox(QStringLiteral("Atenção! Existem ") + QString::number(n) + QStringLiteral(" documentos com o mesmo numero"),
                   Caption(), MB_OK | MB_ICONWARNING);
}

void TfrmCanNotasFiscais::btnAbrirClick() {
    btnConfirmar->setEnabled(true);
    try {
        const QString tipo = Tipo();
        QString cpfCnpj;
        if (tipo == u"E") {
            cpfCnpj = Digitos();
            if (cpfCnpj.isEmpty())
                throw uAppCore::EValidationError(QString::fromUtf8("Erro: CPF/CNPJ do participante não foi informado."));
            try {
                if (cpfCnpj.size() == 11)
                    TCPF::Validar(cpfCnpj, true);
                else
                    TCNPJ::Validar(cpfCnpj, true);
            } catch (...) {
                edtCpfCnpj->setFocus();
                throw;
            }
        }
        const QString serie = edtSerie->text().trimmed();
        const QString documento = QString::number(edtDocumento->AsInteger());
        VerificarJaCancelada(tipo, Modelo(), cpfCnpj, serie, documento);
        AvisarDuplicados(tipo, Modelo(), cpfCnpj, serie, documento);
        if (!AbrirNota(tipo, Modelo(), cpfCnpj, serie, documento))
            throw uAppCore::EValidationError(QString::fromUtf8("Nota não cadastrada."));
        btnConfirmar->setFocus();
    } catch (...) {
        btnConfirmar->setEnabled(false);
        throw;
    }
}

void TfrmCanNotasFiscais::btnLimparClick() {
    qryItens->Close();
    qryNota->Close();
    edtSerie->clear();
    cboModelo->setCurrentIndex(1);
    edtDocumento->SetAsInteger(0);
    MostrarNota();
}

void TfrmCanNotasFiscais::btnConfirmarClick() {
    if (!qryNota->GetDataSet()->Active() || qryNota->IsEmpty()) return;
    TDataSet& n = Nota();
    const QString status = Texto(n, "astatus");
    if (status == u"C" || status == u"M") {
        MessageBox(QStringLiteral("Esta nota já foi cancelada"), QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
        edtDocumento->setFocus();
        return;
    }
    const QString modelo = Texto(n, "modelo");
    const QString emitida = Texto(n, "emitida").toUpper();
    if ((modelo == u"55" || modelo == u"37") && (emitida == u"T" || emitida == u"S" || emitida == u"1")) {
        MessageBox(QString::fromUtf8("Não é possível cancelar esse tipo de documento por esta opção"),
                   QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
        return;
    }
    if (MessageBox(QString::fromUtf8("ATENÇÃO! Isto cancelará a NF, os titulos associados e retornará o estoque. "
                                     "Confirma?"),
                   QStringLiteral("Cancelamento de NF"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The cancellation is seen by other stations at its commit, whole.
    IConnectionSessionPtr sessao = Connection->NovaSessao(QStringLiteral("read_committed\nno_rec_version\nwait"));
    TSysEventLogger eventos(sessao->GetDatabase(), sessao->GetTransaction());
    sessao->StartTransaction();
    try {
        auto& itens = dynamic_cast<TClientDataSet&>(Itens());
        TCancelamentoNotaLancada passos(n, itens, sessao->Contexto(), eventos);
        passos.Direito = QStringLiteral("CANC_NF");
        const int notaId = n.FieldByName(QStringLiteral("id")).AsInteger();
        const bool saida = Texto(n, "tipo") == u"S";
        TitulosNotaCancelada::RecusarPagos(notaId, saida, sessao->Contexto());
        passos.CancelarEstoque();
        if (Texto(n, "atipo") == u"01") {
            passos.CancelarPedido();
            passos.CancelarComissoes();
        }
        CancelarTitulos(notaId, saida ? 1 : 0, sessao->Contexto());
        MarcarCancelada(sessao->Contexto());
        const QString valor = FormatCurr(QStringLiteral("#,###,###,##0.00"), n.FieldByName(QStringLiteral("valor_contabil")).AsCurrency());
        const QString emissao = n.FieldByName(QStringLiteral("dvenda")).DisplayText();
        eventos.RegistrarEventoDoUsuario(
            EventoCancelamento,
            saida ? Format(QString::fromUtf8("NF Saida Cancelada: N° %s  Emissão: %s Cliente: %s Valor: %s "),
                           {Texto(n, "documento"), emissao, Texto(n, "anome"), valor})
                  : Format(QString::fromUtf8("NF Entrada Cancelada: N° %s  Emissão: %s Fornecedor: %s Valor: %s "),
                           {Texto(n, "documento"), emissao, Texto(n, "afantasia"), valor}));
        // The note opened, by its id: another supplier's or company's may share its number.
        TDocumentosFiscais::RegistrarHistorico(notaId, QStringLiteral("NOTA CANCELADA VIA CANCELAMENTO DE NOTAS FISCAIS"),
                                               status, UsuarioAtual(), &sessao->GetTransaction());
        sessao->Commit();
    } catch (...) {
        if (sessao->GetTransaction().InTransaction()) sessao->Rollback();
        throw;
    }
    MessageBox(QStringLiteral("Nota cancelada com sucesso!"), QString::fromUtf8("Informação"),
               MB_OK | MB_ICONINFORMATION);
    edtDocumento->setFocus();
    qryItens->Close();
    qryNota->Close();
    btnConfirmar->setEnabled(false);
    MostrarNota();
}

void TfrmCanNotasFiscais::MarcarCancelada(TDBContext Ctx) {
    TCancelamentoNotasFiscais::MarcarCancelada(Nota().FieldByName(QStringLiteral("id")).AsInteger(), Ctx);
}

void TfrmCanNotasFiscais::CancelarTitulos(int NotaId, int Direcao, TDBContext Ctx) {
    TCancelamentoNotasFiscais::CancelarTitulos(NotaId, Direcao, Ctx);
}
