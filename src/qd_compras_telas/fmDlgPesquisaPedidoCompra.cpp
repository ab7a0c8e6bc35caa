#include "fmDlgPesquisaPedidoCompra.h"

#include "uFiltrosCompras.h"

#include "uCompras.h"
#include "uTelasCompras.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <uPesquisaPedidos.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace fmDlgPesquisaPedidoCompra_impl {

using uCompras::Tx;

const TItemMarcavel ItensStatus[] = {
    {"Aberto", "A"}, {"Ag. Aprovação", "G"}, {"Pendente", "P"}, {"Baixado", "B"}, {"Cancelado", "C"}};
const TItemMarcavel ItensStatusAtend[] = {{"Aberto", "A"}, {"Parcial. Atendido", "P"}, {"Total. Atendido", "T"}};

QGroupBox* Grupo(QWidget* Pai, const QString& Titulo, QWidget* Conteudo) {
    auto* grupo = new QGroupBox(Titulo, Pai);
    auto* caixa = new QVBoxLayout(grupo);
    caixa->setContentsMargins(6, 2, 6, 6);
    caixa->addWidget(Conteudo);
    return grupo;
}

}  // namespace fmDlgPesquisaPedidoCompra_impl

using namespace fmDlgPesquisaPedidoCompra_impl;

TfrmDlgPesquisaPedidoCompra::TfrmDlgPesquisaPedidoCompra(QWidget* Owner) : TfrmDlgCustomPesquisaDataSet(Owner) {
    CriarComponentes();
}

void TfrmDlgPesquisaPedidoCompra::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPesquisaPedidoCompra"));
    SetCaption(QStringLiteral("Pesquisa Pedidos de Compra"));
    SetClientSize(760, 560);
    cboCampo->clear();
    cboCampo->addItems({Tx("Número"), QStringLiteral("Fornecedor"), Tx("Data Emissão")});
    cboCampo->setCurrentIndex(CampoFornecedor);

    chkStatus = NovaListaMarcavel(Corpo(), "chkStatus", ItensStatus, int(std::size(ItensStatus)));
    chkStatusAtend = NovaListaMarcavel(Corpo(), "chkStatusAtend", ItensStatusAtend, int(std::size(ItensStatusAtend)));
    auto* filtros = new QHBoxLayout;
    filtros->addWidget(Grupo(Corpo(), QStringLiteral("Status"), chkStatus), 0, Qt::AlignTop);
    filtros->addWidget(Grupo(Corpo(), QStringLiteral("Status Atendimento"), chkStatusAtend), 0, Qt::AlignTop);
    filtros->addStretch();
    auto* caixa = static_cast<QVBoxLayout*>(Corpo()->layout());
    caixa->insertLayout(1, filtros);

    DefinirColunas(*dbgDados, {{"NUMERO", "Número", 90},
                               {"ACODFORNECEDOR", "Código", 80},
                               {"ARAZAOSOCIAL", "Nome", 220},
                               {"DATAEMISSAO", "Data", 130},
                               {"VALORPEDIDO", "Valor", 90},
                               {"DESC_STATUS", "Status", 100},
                               {"DESC_STATUS_ATEND", "Status do Atendimento", 150}});
    AgruparColunas(dbgDados->Columns(), QStringLiteral("Fornecedor"), {"ACODFORNECEDOR", "ARAZAOSOCIAL"});
    dbgDados->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        const QString status = cdsDados.FieldByName(QStringLiteral("STATUS")).AsString();
        if (status == u'A') Estilo.Foreground = Qt::black;
        else if (status == u'B') Estilo.Foreground = Qt::blue;
        else if (status == u'C') Estilo.Foreground = Qt::red;
        const QString atendimento = cdsDados.FieldByName(QStringLiteral("STATUS_ATEND")).AsString();
        if (atendimento == u'A') Estilo.Background = Qt::white;
        else if (atendimento == u'P') Estilo.Background = QColor(214, 238, 245);
        else if (atendimento == u'T') Estilo.Background = QColor(185, 236, 189);
    };

    // The base's code and description boxes name fields these rows lack.
    edtCodigo->SetDataSource(nullptr);
    edtDescricao->SetDataSource(nullptr);
    for (QWidget* w : std::initializer_list<QWidget*>{edtCodigo, edtDescricao, chkContarRegistros}) {
        w->setVisible(false);
        for (QLabel* rotulo : Corpo()->findChildren<QLabel*>())
            if (rotulo->buddy() == w) rotulo->setVisible(false);
    }
    auto* registro = new QGridLayout;
    const struct {
        const char* Nome;
        const char* Campo;
        const char* Rotulo;
        int Linha, Coluna, Colunas;
    } campos[] = {{"edtNumero", "NUMERO", "Número", 0, 0, 1},
                  {"edtCodFornecedor", "ACODFORNECEDOR", "Fornecedor", 0, 1, 1},
                  {"edtNomeFornecedor", "ARAZAOSOCIAL", "", 0, 2, 2},
                  {"edtDataEmissao", "DATAEMISSAO", "Data Emissão", 2, 0, 1},
                  {"edtValorPedido", "VALORPEDIDO", "Valor Pedido", 2, 1, 1},
                  {"edtStatus", "DESC_STATUS", "Status", 2, 2, 1},
                  {"edtStatusAtend", "DESC_STATUS_ATEND", "Status Atendimento", 2, 3, 1}};
    for (const auto& c : campos) {
        TDBEdit* edit = NovaCaixaSomenteLeitura(Corpo(), c.Nome, DSDados, c.Campo);
        auto* rotulo = new QLabel(Tx(c.Rotulo), Corpo());
        rotulo->setBuddy(edit);
        registro->addWidget(rotulo, c.Linha, c.Coluna, 1, c.Colunas);
        registro->addWidget(edit, c.Linha + 1, c.Coluna, 1, c.Colunas);
    }
    registro->setColumnStretch(2, 1);
    registro->setColumnStretch(3, 1);
    caixa->addLayout(registro);

    cdsDados.AfterOpen = [this](TDataSet&) {
        FormatarCampos(cdsDados, {{"NUMERO", "00000000000"},
                                  {"ACODFORNECEDOR", "000000"},
                                  {"VALORPEDIDO", "###,###,##0.00"},
                                  {"DATAEMISSAO", "dd/mm/yyyy hh:nn:ss"}});
    };
}

void TfrmDlgPesquisaPedidoCompra::FormCreate() {
    TfrmDlgCustomPesquisaDataSet::FormCreate();
    CampoAlterado();
}

void TfrmDlgPesquisaPedidoCompra::CampoAlterado() {
    switch (cboCampo->currentIndex()) {
        case CampoNumero:
            AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Numero, 11);
            break;
        case CampoDataEmissao:
            AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Data, 10);
            edtWhat->SetDateFormat(QStringLiteral("dd/mm/yyyy"));
            break;
        default:
            AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Livre, 55);
    }
}

void TfrmDlgPesquisaPedidoCompra::MontarSQL() {
    qryDados.Campos = QString::fromUtf8(
        "p.id, p.numero, p.valorpedido, f.acodfornecedor, f.arazaosocial, p.dataemissao, "
        "case p.status when 'A' then 'Aberto' when 'G' then 'Ag. Aprovação' when 'B' then 'Baixado' "
        "when 'P' then 'Pendente' when 'C' then 'Cancelado' end desc_status, "
        "case p.status_atend when 'A' then 'Aberto' when 'P' then 'Parcialmente Atendido' "
        "when 'T' then 'Totalmente Atendido' end desc_Status_Atend, p.status, p.status_atend");
    qryDados.Tabelas = QStringLiteral("pedidos p inner join fornecedor f on (f.acodfornecedor = p.acodfornecedor)");
    qryDados.Condicoes.Clear();
    TParams& parametros = cdsDados.Params();
    parametros.Clear();
    qryDados.Condicoes.Add(QStringLiteral("p.tipo = 'C'"));
    // With no box of a list ticked nothing can match.
    const auto emLista = [&](const QString& Coluna, const QStringList& Letras, const QString& Prefixo) {
        const QString condicao = CondicaoEmLista(parametros, Coluna, Prefixo, Letras);
        qryDados.Condicoes.Add(condicao.isEmpty() ? QStringLiteral("1 = 0") : condicao);
    };
    emLista(QStringLiteral("p.status"), LetrasMarcadas(*chkStatus), QStringLiteral("status"));
    emLista(QStringLiteral("p.status_atend"), LetrasMarcadas(*chkStatusAtend), QStringLiteral("atend"));
    const QString texto = edtWhat->Text().trimmed();
    switch (cboCampo->currentIndex()) {
        case CampoNumero:
            if (texto.isEmpty()) {
                OrdemAtual = QStringLiteral("p.numero desc");
                break;
            }
            parametros.CreateParam(ftLargeint, QStringLiteral("numero")).SetValue(texto.toLongLong());
            qryDados.Condicoes.Add(QStringLiteral("p.numero = :numero"));
            OrdemAtual = QStringLiteral("p.numero");
            break;
        case CampoFornecedor:
            parametros.CreateParam(ftString, QStringLiteral("nome"))
                .SetAsString(texto.contains(u'%') ? texto : texto + u'%');
            qryDados.Condicoes.Add(QStringLiteral("f.arazaosocial like :nome"));
            OrdemAtual = QStringLiteral("f.arazaosocial, p.numero");
            break;
        case CampoDataEmissao: {
            if (texto.isEmpty()) {
                OrdemAtual = QStringLiteral("p.dataemissao desc");
                break;
            }
            const auto [inicio, fim] = LimitesDoDia(texto, 999);
            parametros.CreateParam(ftDateTime, QStringLiteral("inicio")).SetValue(inicio);
            parametros.CreateParam(ftDateTime, QStringLiteral("fim")).SetValue(fim);
            qryDados.Condicoes.Add(QStringLiteral("p.dataemissao between :inicio and :fim"));
            OrdemAtual = QStringLiteral("p.numero");
            break;
        }
    }
}

bool TfrmDlgPesquisaPedidoCompra::Pesquisar(int& Numero) {
    TFormPtr<TfrmDlgPesquisaPedidoCompra> f(TForm::Create<TfrmDlgPesquisaPedidoCompra>());
    if (f->ShowModal() != mrOk) return false;
    Numero = f->cdsDados.FieldByName(QStringLiteral("NUMERO")).AsInteger();
    return true;
}
