#include "fmDlgCarregarDocFiscal.h"

#include "fmDlgPesquisaNotas.h"
#include "uEmissaoEntrada.h"

#include <Variants.h>
#include <ActnList.h>
#include <DBGrids.h>
#include <Dinheiro.h>
#include <SysUtils.h>
#include <dmClientes.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <fmDlgPesquisaCliente.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <ztButton.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace fmDlgCarregarDocFiscal_impl {

// The lines of a document with what the notes referencing it brought back,
// each with the product of the document's own company.
const QString SqlLinhas = QStringLiteral(
    "SELECT\r\n ni.nota_id, ni.item_id, ni.acodproduto, p.areferencia, p.acodbarras,\r\n"
    " ni.npreco, ni.npercdesc, ni.nvalordesc, ni.nsubtotal, ni.astatus, ni.aunidade, ni.cod_ncm,\r\n"
    " ni.cst, ni.nfator_red, ni.mva, ni.npercipi, ni.nvaloripi, ni.npercicms,\r\n"
    " ni.nvalorliquido, ni.descr_servico, ni.nvr_comissao_vend, ni.nvr_comissao_corr,\r\n"
    " case ni.astatus when 'E' then 'Emitido' else 'Cancelado' end desc_status,\r\n"
    " ni.nqtde qtde_vendida,\r\n"
    " case when (ni.astatus = 'C') then 'F'\r\n"
    " when ((ni.nqtde - coalesce(sum(nri.nqtde), 0)) = 0) then 'F' else 'T' end selecionado,  "
    "coalesce(sum(nri.nqtde), 0) qtde_devolvida, ni.nqtde - coalesce(sum(nri.nqtde), 0) qtde_disponivel\r\n"
    "FROM\r\n notas_items ni\r\n inner join notas n on (n.id = ni.nota_id)\r\n"
    " inner join produtos p on (ni.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa)\r\n"
    " left join notas_ref nr on (ni.nota_id = nr.nota_id_ref)\r\n"
    " left join notas_items nri on (nr.nota_id = nri.nota_id and ni.acodproduto = nri.acodproduto)\r\n"
    "where ni.nota_id = :nota_id\r\n"
    "group by 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24");

// The query's columns become the in-memory dataset's, its rows copied.
void CopiarParaMemoria(TDataSet& Origem, TClientDataSet& Destino, const QList<QPair<QString, TFieldType>>& Extras) {
    Destino.Close();
    Destino.FieldDefs().Clear();
    for (const auto& f : Origem.Fields()) {
        Destino.FieldDefs().Add(f->FieldName(), f->DataType(), f->Size());
    }
    for (const auto& e : Extras) Destino.FieldDefs().Add(e.first, e.second);
    Destino.CreateDataSet();
    for (Origem.First(); !Origem.Eof(); Origem.Next()) {
        Destino.Append();
        for (const auto& f : Origem.Fields()) Destino.FieldByName(f->FieldName()).SetValue(f->Value());
        Destino.Post();
    }
    Destino.First();
}

}  // namespace fmDlgCarregarDocFiscal_impl

using namespace fmDlgCarregarDocFiscal_impl;

TfrmDlgCarregarDocFiscal::TfrmDlgCarregarDocFiscal(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) {
    setObjectName(QStringLiteral("frmDlgCarregarDocFiscal"));
    SetCaption(QStringLiteral("Carregar documento fiscal"));
    SetClientSize(980, 600);
    DSDados.SetDataSet(&cdsDados);
    DSItens.SetDataSet(&cdsItens);
    CriarComponentes();
    SetModelo(QStringLiteral("55"));
}

TfrmDlgCarregarDocFiscal::~TfrmDlgCarregarDocFiscal() { dbgItens->SetDataSource(nullptr); }

void TfrmDlgCarregarDocFiscal::CriarComponentes() {
    auto* raiz = new QVBoxLayout(Corpo());
    raiz->setContentsMargins(8, 8, 8, 4);

    // The filter.
    auto* filtro = new QGridLayout;
    auto rotulo = [&](const QString& Texto, QWidget* Par, int Linha, int Coluna) {
        auto* l = new QLabel(Texto, Corpo());
        l->setBuddy(Par);
        filtro->addWidget(l, Linha, Coluna);
        return l;
    };
    auto digitos = [](QLineEdit* E, int Max) {
        E->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(Max)), E));
    };
    cboTipoDocumento = new QComboBox(Corpo());
    cboTipoDocumento->setObjectName(QStringLiteral("cboTipoDocumento"));
    for (const char* m : ModelosDocFiscal) cboTipoDocumento->addItem(QString::fromUtf8(m));
    rotulo(QStringLiteral("Tipo de Documento:"), cboTipoDocumento, 0, 0);
    filtro->addWidget(cboTipoDocumento, 1, 0);

    edtCodCliente = new QLineEdit(Corpo());
    edtCodCliente->setObjectName(QStringLiteral("edtCodCliente"));
    edtCodCliente->setFixedWidth(70);
    digitos(edtCodCliente, 9);
    spdFindCliente = new QToolButton(Corpo());
    spdFindCliente->setObjectName(QStringLiteral("spdFindCliente"));
    spdFindCliente->setText(QStringLiteral("..."));
    edtNomeCliente = new QLineEdit(Corpo());
    edtNomeCliente->setObjectName(QStringLiteral("edtNomeCliente"));
    edtNomeCliente->setReadOnly(true);
    edtNomeCliente->setFocusPolicy(Qt::NoFocus);
    rotulo(QStringLiteral("Cliente"), edtCodCliente, 0, 1);
    auto* faixaCliente = new QHBoxLayout;
    faixaCliente->addWidget(edtCodCliente);
    faixaCliente->addWidget(spdFindCliente);
    faixaCliente->addWidget(edtNomeCliente, 1);
    filtro->addLayout(faixaCliente, 1, 1);

    cboNumCaixa = new QComboBox(Corpo());
    cboNumCaixa->setObjectName(QStringLiteral("cboNumCaixa"));
    cboNumCaixa->setEditable(true);
    cboNumCaixa->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), cboNumCaixa));
    cboNumCaixa->setFixedWidth(70);
    rotulo(QString::fromUtf8("Nº CX"), cboNumCaixa, 0, 2);
    filtro->addWidget(cboNumCaixa, 1, 2);

    edtNumSerieNF = new QLineEdit(Corpo());
    edtNumSerieNF->setObjectName(QStringLiteral("edtNumSerieNF"));
    edtNumSerieNF->setFixedWidth(70);
    cboNumeroSerieMFe = new QComboBox(Corpo());
    cboNumeroSerieMFe->setObjectName(QStringLiteral("cboNumeroSerieMFe"));
    cboNumeroSerieMFe->setEditable(true);
    cboNumeroSerieMFe->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), cboNumeroSerieMFe));
    rotulo(QString::fromUtf8("Nº Série"), edtNumSerieNF, 0, 3)->setObjectName(QStringLiteral("lblSerie"));
    auto* faixaSerie = new QHBoxLayout;
    faixaSerie->addWidget(edtNumSerieNF);
    faixaSerie->addWidget(cboNumeroSerieMFe);
    filtro->addLayout(faixaSerie, 1, 3);

    edtNumDocumento = new QLineEdit(Corpo());
    edtNumDocumento->setObjectName(QStringLiteral("edtNumDocumento"));
    edtNumDocumento->setFixedWidth(100);
    digitos(edtNumDocumento, 9);
    spdFindDocumento = new QToolButton(Corpo());
    spdFindDocumento->setObjectName(QStringLiteral("spdFindDocumento"));
    spdFindDocumento->setText(QStringLiteral("..."));
    spdFindDocumento->setToolTip(QStringLiteral("Clique aqui ou pressione F3  para pesquisar um pedido."));
    btnCarregarDocumento = new QPushButton(QStringLiteral("&Abrir"), Corpo());
    btnCarregarDocumento->setObjectName(QStringLiteral("btnCarregarDocumento"));
    btnCarregarDocumento->setAutoDefault(false);
    rotulo(QStringLiteral("Nota No.:"), edtNumDocumento, 0, 4);
    auto* faixaDoc = new QHBoxLayout;
    faixaDoc->addWidget(edtNumDocumento);
    faixaDoc->addWidget(spdFindDocumento);
    faixaDoc->addWidget(btnCarregarDocumento);
    filtro->addLayout(faixaDoc, 1, 4);
    filtro->setColumnStretch(1, 1);
    raiz->addLayout(filtro);

    // The document found.
    auto* caixa = new QGroupBox(QStringLiteral("Documento"), Corpo());
    auto* g = new QGridLayout(caixa);
    const struct {
        const char* Legenda;
        const char* Campo;
        int Linha, Coluna, Largura;
    } campos[] = {{"Número", "documento", 0, 0, 1},         {"Série", "serie", 0, 1, 1},
                  {"Data Emissão", "dvenda", 0, 2, 1},      {"Data Ent / Sai", "dentsaid", 0, 3, 1},
                  {"Chave de Acesso", "chave_acesso", 0, 4, 3}, {"Vr. Total Nota", "VALOR_CONTABIL", 0, 7, 1},
                  {"CNPJ", "acgc", 2, 0, 2},                {"Nome / Razão Social", "anomecliente", 2, 2, 3},
                  {"Inscrição Estadual", "acgf", 2, 5, 1},  {"Fone / Fax", "afone", 2, 6, 1},
                  {"CEP", "acep", 4, 0, 1},                 {"Endereço", "aendereco", 4, 1, 3},
                  {"Número", "nnumero", 4, 4, 1},           {"Bairro / Distrito", "abairro", 4, 5, 1},
                  {"Município", "acidade", 6, 0, 3},        {"UF", "auf", 6, 3, 1}};
    for (const auto& c : campos) {
        auto* e = new TDBEdit(caixa, QStringLiteral("dbe") + QLatin1String(c.Campo));
        e->SetDataSource(&DSDados);
        e->SetDataField(QLatin1String(c.Campo));
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        g->addWidget(new QLabel(QString::fromUtf8(c.Legenda), caixa), c.Linha, c.Coluna, 1, c.Largura);
        g->addWidget(e, c.Linha + 1, c.Coluna, 1, c.Largura);
    }
    raiz->addWidget(caixa);

    // The lines.
    raiz->addWidget(new QLabel(QStringLiteral("Selecione os itens desejados"), Corpo()));
    dbgItens = new TDBGrid(Corpo(), QStringLiteral("dbgItens"));
    dbgItens->SetDataSource(&DSItens);
    const struct {
        const char* Campo;
        const char* Titulo;
        int Largura;
        bool Edita;
    } colunas[] = {{"selecionado", "Selecionado", 70, true},       {"acodproduto", "Código", 90, false},
                   {"areferencia", "Referência", 90, false},       {"acodbarras", "Cód. Barras", 100, false},
                   {"descr_servico", "Descrição", 200, false},     {"qtde_vendida", "Qtde Vendida", 80, false},
                   {"qtde_devolvida", "Qtde Devolvida", 90, false}, {"qtde_disponivel", "Qtde", 70, true},
                   {"npreco", "Vr. Unit.", 80, false},             {"npercdesc", "% Desc.", 60, false},
                   {"nvalordesc", "Vr. Desc.", 70, false},         {"nsubtotal", "Sub Total", 80, false},
                   {"vr_comis_vend_calc", "Vr. Comiss. Vendedor", 120, false},
                   {"vr_comis_corr_calc", "Vr. Comiss. Corretor", 120, false},
                   {"desc_status", "Status", 70, false}};
    for (const auto& c : colunas) {
        TColumn& col = dbgItens->Columns().Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo));
        col.SetWidth(c.Largura);
        col.SetReadOnly(!c.Edita);
        if (qstrcmp(c.Campo, "selecionado") == 0) {
            col.SetValueChecked(QStringLiteral("T"));
            col.SetValueUnchecked(QStringLiteral("F"));
        }
    }
    dbgItens->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        if (TField* s = cdsItens.FindField(QStringLiteral("astatus")); s && s->AsString() == QStringLiteral("C"))
            Estilo.Foreground = Qt::red;
    };
    dbgItens->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto acao = [this](const QString& Legenda, std::function<void()> Executar) {
        auto* a = new QAction(Legenda, dbgItens);
        Ligar(a, &QAction::triggered, this, [Executar = std::move(Executar)] { Executar(); });
        dbgItens->addAction(a);
    };
    acao(QStringLiteral("Marcar Todos"), [this] { MarcarTodos(true); });
    acao(QStringLiteral("Desmarcar Todos"), [this] { MarcarTodos(false); });
    acao(QString::fromUtf8("Inverter Seleção"), [this] { InverterSelecao(); });
    raiz->addWidget(dbgItens, 1);

    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, [this] {
        ValidarOk();
        SetModalResult(mrOk);
    });
    Ligar(cboTipoDocumento, &QComboBox::currentIndexChanged, this, [this](int) { ModeloAlterado(); });
    Ligar(btnCarregarDocumento, &QPushButton::clicked, this, [this] { AbrirDocumento(); });
    Ligar(spdFindDocumento, &QToolButton::clicked, this, [this] { PesquisarDocumento(); });
    Ligar(spdFindCliente, &QToolButton::clicked, this, [this] { PesquisarCliente(); });
    Ligar(edtCodCliente, &QLineEdit::editingFinished, this, [this] { ClienteDigitado(); });
}

QString TfrmDlgCarregarDocFiscal::Modelo() const { return cboTipoDocumento->currentText().left(2); }

void TfrmDlgCarregarDocFiscal::SetModelo(const QString& Modelo) {
    for (int i = 0; i < cboTipoDocumento->count(); ++i)
        if (cboTipoDocumento->itemText(i).startsWith(Modelo)) {
            cboTipoDocumento->setCurrentIndex(i);
            ModeloAlterado();
            return;
        }
    throw uAppCore::EValidationError(QString::fromUtf8("Erro: Modelo não implementado."));
}

void TfrmDlgCarregarDocFiscal::ModeloAlterado() {
    const QString m = Modelo();
    auto* rotulo = findChild<QLabel*>(QStringLiteral("lblSerie"));
    edtNumSerieNF->clear();
    edtNumSerieNF->setValidator(nullptr);
    edtNumSerieNF->setVisible(false);
    edtNumSerieNF->setEnabled(false);
    cboNumeroSerieMFe->setVisible(true);
    if (rotulo) rotulo->setVisible(true);
    if (m == QStringLiteral("59")) {
        if (rotulo) rotulo->setText(QString::fromUtf8("Nº Série MFe"));
    } else if (m == QStringLiteral("55") || m == QStringLiteral("65")) {
        if (rotulo) rotulo->setText(m == QStringLiteral("55") ? QString::fromUtf8("Nº Série NF-e")
                                                              : QString::fromUtf8("Nº Série NFC-e"));
        cboNumeroSerieMFe->setVisible(false);
        edtNumSerieNF->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), edtNumSerieNF));
        edtNumSerieNF->setVisible(true);
        edtNumSerieNF->setEnabled(true);
    } else if (m == QStringLiteral("37")) {
        if (rotulo) rotulo->setVisible(false);
        cboNumeroSerieMFe->setVisible(false);
    } else {
        if (rotulo) rotulo->setText(QString::fromUtf8("Nº Série"));
        edtNumSerieNF->setVisible(true);
        edtNumSerieNF->setEnabled(true);
        cboNumeroSerieMFe->setVisible(false);
    }
}

void TfrmDlgCarregarDocFiscal::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState()) {
        if (focusWidget() == edtNumDocumento) {
            Key = 0;
            PesquisarDocumento();
            return;
        }
        if (focusWidget() == edtCodCliente) {
            Key = 0;
            PesquisarCliente();
            return;
        }
    }
    TfrmDlgOkCancelHelp::FormKeyDown(Key, Shift);
}

void TfrmDlgCarregarDocFiscal::ClienteDigitado() {
    QString nome;
    bool ok = false;
    const int codigo = edtCodCliente->text().toInt(&ok);
    if (!ok || !TClientes::ObterNome(codigo, nome)) {
        edtCodCliente->clear();
        nome = QStringLiteral("CONSUMIDOR");
    }
    edtNomeCliente->setText(nome);
}

void TfrmDlgCarregarDocFiscal::PesquisarCliente() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    edtCodCliente->setText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
    edtNomeCliente->setText(dados->GetString(QStringLiteral("nome")));
}

void TfrmDlgCarregarDocFiscal::PesquisarDocumento() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaNotaSaida::Pesquisar(dados, 213054)) return;
    edtCodCliente->setText(VarToStr(dados->GetVariant(QStringLiteral("acodcliente"))).trimmed());
    ClienteDigitado();
    SetModelo(VarToStr(dados->GetVariant(QStringLiteral("modelo"))).trimmed());
    const QString m = Modelo();
    if (m == QStringLiteral("37"))
        cboNumCaixa->setCurrentText(VarToStr(dados->GetVariant(QStringLiteral("num_ecf"))).trimmed());
    else if (m != QStringLiteral("59"))
        edtNumSerieNF->setText(VarToStr(dados->GetVariant(QStringLiteral("serie"))).trimmed());
    if (m != QStringLiteral("37")) cboNumCaixa->setCurrentText(dados->GetString(QStringLiteral("sestacao")));
    edtNumDocumento->setText(dados->GetString(QStringLiteral("documento")));
}

bool TfrmDlgCarregarDocFiscal::AbrirDocumento() {
    // Every typed value goes in as a parameter: the filter fields never
    // become SQL text.
    const QString m = Modelo();
    const int digitos = m == QStringLiteral("55") || m == QStringLiteral("65") ? 9 : 6;
    // Each company numbers its own documents.
    QStringList cond{QStringLiteral("(n.documento = :documento)"), QStringLiteral("(n.modelo = :modelo)"),
                     QStringLiteral("(n.acodempresa = :acodempresa)")};
    const int cliente = edtCodCliente->text().toInt();
    if (cliente != 0) cond << QStringLiteral("(n.acodcliente = :acodcliente)");
    if (m == QStringLiteral("59"))
        cond << QStringLiteral("(n.numero_serie_ecf = :serie)") << QStringLiteral("(n.sestacao = :estacao)");
    else if (m == QStringLiteral("37"))
        cond << QStringLiteral("(n.num_ecf = :estacao_texto)");
    else
        cond << QStringLiteral("(n.serie = :serie)") << QStringLiteral("(n.sestacao = :estacao)");
    const QString documento = edtNumDocumento->text().trimmed().rightJustified(digitos, u'0');
    return Abrir(cond.join(QStringLiteral(" and ")), [&](IConsulta& q) {
        q.ParamByName(QStringLiteral("documento")).SetAsString(documento);
        q.ParamByName(QStringLiteral("modelo")).SetAsString(m);
        q.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        if (cliente != 0) q.ParamByName(QStringLiteral("acodcliente")).SetAsInteger(cliente);
        if (m == QStringLiteral("59")) {
            q.ParamByName(QStringLiteral("serie")).SetAsString(cboNumeroSerieMFe->currentText());
            q.ParamByName(QStringLiteral("estacao")).SetAsInteger(cboNumCaixa->currentText().toInt());
        } else if (m == QStringLiteral("37")) {
            q.ParamByName(QStringLiteral("estacao_texto")).SetAsString(cboNumCaixa->currentText());
        } else {
            q.ParamByName(QStringLiteral("serie")).SetAsString(edtNumSerieNF->text());
            q.ParamByName(QStringLiteral("estacao")).SetAsInteger(cboNumCaixa->currentText().toInt());
        }
    });
}

bool TfrmDlgCarregarDocFiscal::AbrirPorId(int Id) {
    return Abrir(QStringLiteral("(n.id = :id)"), [Id](IConsulta& q) { q.ParamByName(QStringLiteral("id")).SetAsInteger(Id); });
}

bool TfrmDlgCarregarDocFiscal::Abrir(const QString& Condicoes, const std::function<void(IConsulta&)>& Parametros) {
    FCarregando = true;
    auto fim = qScopeGuard([this] { FCarregando = false; });
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select n.id nota_id, n.* from notas n\r\nwhere ") + Condicoes +
                        QStringLiteral("\r\norder by n.id"));
    Parametros(*q);
    q->Open();
    cdsDados.Close();
    cdsItens.Close();
    const bool achou = !q->IsEmpty();
    if (achou) {
        // Several matches: the first one is the one loaded.
        const int id = q->FieldByName(QStringLiteral("id")).AsInteger();
        IConsultaPtr uma = Connection->GetSessao()->NovaConsulta();
        uma->GetSQL().SetText(QStringLiteral("select n.id nota_id, n.* from notas n where n.id = :id"));
        uma->ParamByName(QStringLiteral("id")).SetAsInteger(id);
        uma->Open();
        CopiarParaMemoria(*uma->GetDataSet(), cdsDados, {});
        // Re-enabled, the controls show the row again in these formats.
        cdsDados.DisableControls();
        for (const char* c : {"valor_contabil", "ntotal"})
            if (TField* f = cdsDados.FindField(QLatin1String(c))) f->SetDisplayFormat(QStringLiteral("###,###,##0.00"));
        for (const char* c : {"dvenda", "dentsaid"})
            if (TField* f = cdsDados.FindField(QLatin1String(c))) f->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
        cdsDados.EnableControls();
        CarregarLinhas(id);
        if (dbgItens->isVisible()) dbgItens->setFocus();
    }
    btnOk->setDefault(achou);
    return achou;
}

void TfrmDlgCarregarDocFiscal::CarregarLinhas(int NotaId) {
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(SqlLinhas);
    q->ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
    q->Open();
    CopiarParaMemoria(*q->GetDataSet(), cdsItens,
                      {{QStringLiteral("vr_comis_vend_calc"), ftCurrency}, {QStringLiteral("vr_comis_corr_calc"), ftCurrency}});
    FCarregando = false;
    for (const char* c : {"npreco", "nvalordesc", "nsubtotal", "vr_comis_vend_calc", "vr_comis_corr_calc"})
        cdsItens.FieldByName(QLatin1String(c)).SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    for (const char* c : {"qtde_vendida", "qtde_devolvida", "qtde_disponivel"})
        cdsItens.FieldByName(QLatin1String(c)).SetDisplayFormat(QStringLiteral("###,##0.####"));
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) CalcularComissoes();
    FCarregando = true;
    cdsItens.First();
    cdsItens.FieldByName(QStringLiteral("selecionado")).OnValidate = [this](TField& C) { SelecionadoValidate(C); };
    TField& qtde = cdsItens.FieldByName(QStringLiteral("qtde_disponivel"));
    qtde.OnValidate = [this](TField& C) { QtdeValidate(C); };
    qtde.OnChange = [this](TField&) { CalcularComissoes(); };
}

void TfrmDlgCarregarDocFiscal::CalcularComissoes() {
    if (FCalculando || FCarregando) return;
    FCalculando = true;
    auto fim = qScopeGuard([this] { FCalculando = false; });
    const bool editando = cdsItens.State() == dsEdit || cdsItens.State() == dsInsert;
    if (!editando) cdsItens.Edit();
    auto f = [this](const char* Nome) -> TField& { return cdsItens.FieldByName(QLatin1String(Nome)); };
    const double qtde = f("qtde_disponivel").AsFloat();
    const double vendida = f("qtde_vendida").AsFloat();
    f("vr_comis_vend_calc").SetAsCurrency(EmissaoEntrada::ComissaoDevolvida(qtde, vendida, f("nvr_comissao_vend").AsCurrency()));
    f("vr_comis_corr_calc").SetAsCurrency(EmissaoEntrada::ComissaoDevolvida(qtde, vendida, f("nvr_comissao_corr").AsCurrency()));
    if (!editando) cdsItens.Post();
}

void TfrmDlgCarregarDocFiscal::SelecionadoValidate(TField& Campo) {
    if (FCarregando) return;
    if (Campo.AsString() != QStringLiteral("T")) return;
    if (cdsItens.FieldByName(QStringLiteral("astatus")).AsString() == QStringLiteral("C") ||
        std::abs(cdsItens.FieldByName(QStringLiteral("qtde_disponivel")).AsFloat()) < 0.0001)
        throw uAppCore::EValidationError(
            QString::fromUtf8("Não é possível selecionar um item sem quantidade disponível ou cancelado."));
}

void TfrmDlgCarregarDocFiscal::QtdeValidate(TField& Campo) {
    if (FCarregando) return;
    const double vendida = cdsItens.FieldByName(QStringLiteral("qtde_vendida")).AsFloat();
    const double devolvida = cdsItens.FieldByName(QStringLiteral("qtde_devolvida")).AsFloat();
    if (!EmissaoEntrada::QuantidadeDevolvivel(Campo.AsFloat(), vendida, devolvida))
        throw uAppCore::EValidationError(EmissaoEntrada::MensagemQuantidadeInvalida(vendida, devolvida));
}

void TfrmDlgCarregarDocFiscal::MarcarTodos(bool Marcar) {
    if (!cdsItens.Active()) return;
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
        cdsItens.Edit();
        cdsItens.FieldByName(QStringLiteral("selecionado")).SetAsString(Marcar ? QStringLiteral("T") : QStringLiteral("F"));
        cdsItens.Post();
    }
    cdsItens.First();
}

void TfrmDlgCarregarDocFiscal::InverterSelecao() {
    if (!cdsItens.Active()) return;
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
        TField& s = cdsItens.FieldByName(QStringLiteral("selecionado"));
        cdsItens.Edit();
        try {
            s.SetAsString(s.AsString() == QStringLiteral("T") ? QStringLiteral("F") : QStringLiteral("T"));
        } catch (...) {
            cdsItens.Cancel();
            throw;  // stops at the line that cannot be ticked
        }
        cdsItens.Post();
    }
    cdsItens.First();
}

void TfrmDlgCarregarDocFiscal::ValidarOk() {
    if (cdsItens.State() == dsEdit) cdsItens.Post();
    bool algum = false, zerado = false;
    if (cdsItens.Active())
        for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
            if (cdsItens.FieldByName(QStringLiteral("selecionado")).AsString() != QStringLiteral("T")) continue;
            algum = true;
            if (std::abs(cdsItens.FieldByName(QStringLiteral("qtde_disponivel")).AsFloat()) < 1e-12) zerado = true;
        }
    if (!algum) {
        if (dbgItens->isVisible()) dbgItens->setFocus();
        throw uAppCore::EValidationError(QStringLiteral("Selecione pelo menos 1(um) item e tente novamente."));
    }
    if (zerado)
        throw uAppCore::EValidationError(
            QString::fromUtf8("Não é possível selecionar itens sem que não tenham uma quantidade válida."));
}
