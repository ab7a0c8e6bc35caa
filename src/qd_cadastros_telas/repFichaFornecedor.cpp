#include "repFichaFornecedor.h"

#include "repFichaCliente.h"

#include <DateUtils.h>
#include <Math.h>
#include <SysUtils.h>
#include <uEmpresaAtual.h>
#include <uUtilidadesImpressao.h>

#include <QApplication>

namespace repFichaFornecedor_impl {

constexpr qreal AlturaLinha = 16;
constexpr int MesesHistorico = 6;

TQRLabel* Rotulo(TQRBand& Banda, const QString& Texto, qreal Left, qreal Top, qreal Width = 0, bool Negrito = false) {
    TQRLabel* l = Banda.AddLabel(Texto, Left, Top, Width);
    l->Font = FonteRelatorio(11, Negrito);
    return l;
}

QString Valor(const TField& Campo) {
    return Campo.IsNull() ? QString() : FormatCurr(QStringLiteral("###,##0.00"), Campo.AsCurrency());
}

}  // namespace repFichaFornecedor_impl

TqrFichaFornecedor::TqrFichaFornecedor() {
    for (TztIBQuery* q : {&qryTotais, &qryMeses}) UsarTransacaoRO(*q);
    qryTotais.SQL().SetText(QStringList{QStringLiteral("Select max(dvenda) maxdata, max(valor_contabil) as maior,"),
                                        QStringLiteral("min(valor_contabil) as menor"),
                                        QStringLiteral("from notas n inner join tipos_nota t on (n.tipo_nota_id = t.id)"),
                                        QStringLiteral("where (acodfornecedor = :acodfornecedor) and (t.atipo = '02')"),
                                        QStringLiteral("and (n.acodempresa = :acodempresa)")}
                                .join(u'\n'));
    qryMeses.SQL().SetText(SqlMeses());
    CriarCadastro();
    CriarHistorico();
}

TqrFichaFornecedor::~TqrFichaFornecedor() {
    for (TztIBQuery* q : {&qryTotais, &qryMeses}) {
        q->Close();
        q->SetTransaction(nullptr);
    }
}

QString TqrFichaFornecedor::SqlMeses() {
    return QStringList{
        QStringLiteral("select c.ano, c.mes, count(*) as qtd, sum(c.valor) as valor"),
        QStringLiteral("from (select acodfornecedor, extract(year from dvenda) ano, extract(month from dvenda) mes, "
                       "dvenda data, n.valor_contabil valor"),
        QStringLiteral("from notas n inner join tipos_nota t on (n.tipo_nota_id = t.id)"),
        QStringLiteral("where (t.atipo = '02') and (n.acodempresa = :acodempresa)) c"),
        QStringLiteral("where c.acodfornecedor = :acodfornecedor and"),
        QStringLiteral("c.data between :dt_ini and :dt_fin"),
        QStringLiteral("group by c.ano, c.mes"),
        QStringLiteral("order by c.ano desc, c.mes desc")}
        .join(u'\n');
}

void TqrFichaFornecedor::CriarCadastro() {
    using namespace repFichaFornecedor_impl;
    FCadastro = CriarCadastroFicha(*this, QStringLiteral("DADOS CADASTRAIS DO FORNECEDOR"),
                                   {
                                       {"Código:", "ACODFORNECEDOR", 0, 0, 60, 60},
                                       {"Razão Social:", "ARAZAOSOCIAL", 130, 0, 240, 478},
                                       {"Nome Fantasia:", "AFANTASIA", 0, 1, 120, 330},
                                       {"Tipo:", "ATIPO", 500, 1, 540, 90},
                                       {"Endereço:", "AENDERECO", 0, 3, 80, 330},
                                       {"Nº:", "NNUMERO", 420, 3, 450, 60},
                                       {"CEP:", "ACEP", 580, 3, 620, 98},
                                       {"Bairro:", "ABAIRRO", 0, 4, 60, 290},
                                       {"Município:", "ACIDADE", 360, 4, 450, 200},
                                       {"UF:", "AUF", 660, 4, 690, 28},
                                       {"Fone:", "AFONE", 0, 5, 50, 160},
                                       {"Fax:", "AFAX", 240, 5, 280, 160},
                                       {"Celular:", "ACELULAR", 480, 5, 550, 168},
                                       {"e-mail:", "AEMAIL", 0, 6, 60, 330},
                                       {"Site web:", "ASITE", 400, 6, 470, 248},
                                       {"Contato:", "ACONTATO", 0, 7, 70, 330},
                                       {"Cargo:", "ACARGO", 420, 7, 470, 248},
                                       {"Banco:", "ACODBANCO", 0, 8, 60, 240},
                                       {"Agência:", "AAGENCIA", 310, 8, 380, 70},
                                       {"Conta:", "ACONTA", 460, 8, 510, 100},
                                   },
                                   10 * AlturaLinha + 8, QStringLiteral("CNPJ:"), QStringLiteral("CGF:"), FCampos);
    DetailBand1 = FCadastro.Detalhe;
    DetailBand1->BeforePrint = [this](TQRBand&, bool&) { DetailBand1BeforePrint(); };
}

void TqrFichaFornecedor::CriarHistorico() {
    using namespace repFichaFornecedor_impl;
    TQRBand* resumo = CriarResumoFicha(*DetailBand1, QStringLiteral("RESUMO DO HISTORICO DO FORNECEDOR"));

    ChildHistorico = resumo->ChildBand();
    ChildHistorico->BeforePrint = [this](TQRBand&, bool&) { ChildHistoricoBeforePrint(); };
    TQRBand& h = *ChildHistorico;
    Rotulo(h, QStringLiteral("HISTÓRICO DE COMPRAS"), 0, 4, 230, true);
    Rotulo(h, QStringLiteral("(Valores em reais)"), 0, 20, 230);
    qreal y = 40;
    for (const char* c : {"Ultima compra", "Maior compra", "Menor compra"}) {
        Rotulo(h, QString::fromUtf8(c), 0, y, 130);
        TQRLabel* valor = Rotulo(h, QString(), 130, y, 100);
        valor->Alignment = Qt::AlignRight;
        FCompras << valor;
        y += AlturaLinha;
    }
    Rotulo(h, QStringLiteral("NOS ÚLTIMOS 6 MESES"), 330, 4, 230, true);
    qrmMeses = h.AddMemo({}, 330, 40, 100, MesesHistorico * AlturaLinha);
    qrmMeses->Font = FonteRelatorio(11);
    qrmValoresMeses = h.AddMemo({}, 440, 40, 100, MesesHistorico * AlturaLinha);
    qrmValoresMeses->Font = FonteRelatorio(11);
    qrmValoresMeses->Alignment = Qt::AlignRight;
    h.Height = 40 + MesesHistorico * AlturaLinha + 8;
}

void TqrFichaFornecedor::qrGenericoBeforePrint(bool& PrintReport) {
    qryTotais.Close();
    // The sheet shows what this company bought; the branch prints its own.
    qryTotais.ParamByName(QStringLiteral("acodfornecedor")).SetAsInteger(CodFornecedor);
    qryTotais.ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    qryTotais.Open();
    qryDados.Close();
    qryDados.SQL().SetText(QStringLiteral("select * from fornecedor where acodfornecedor = :acodfornecedor"));
    qryDados.ParamByName(QStringLiteral("acodfornecedor")).SetAsInteger(CodFornecedor);
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrFichaFornecedor::DetailBand1BeforePrint() {
    const auto texto = [this](const char* Coluna) { return qryDados.FieldByName(QLatin1String(Coluna)).AsString(); };
    const bool pessoa = texto("ATIPO") == u"F";
    RotularDocumentosFicha(qryDados, FCadastro);
    for (const auto& [coluna, valor] : FCampos) {
        if (coluna == u"CPF_CNPJ") {
            valor->Caption = pessoa ? AplicarMascara(QStringLiteral("###.###.###-##;0"), texto("ACPF"))
                                    : AplicarMascara(QStringLiteral("##.###.###/####-##;0"), texto("ACGC"));
        } else if (coluna == u"ACODFORNECEDOR") {
            valor->Caption = FormatFloat(QStringLiteral("00000"), qryDados.FieldByName(coluna).AsInteger());
        } else {
            PreencherCampoFicha(qryDados, coluna, *valor);
        }
    }
}

void TqrFichaFornecedor::ChildHistoricoBeforePrint() {
    using namespace repFichaFornecedor_impl;
    const TField& ultima = qryTotais.FieldByName(QStringLiteral("MAXDATA"));
    FCompras[0]->Caption = ultima.IsNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), ultima.AsDateTime());
    FCompras[1]->Caption = Valor(qryTotais.FieldByName(QStringLiteral("MAIOR")));
    FCompras[2]->Caption = Valor(qryTotais.FieldByName(QStringLiteral("MENOR")));

    qryMeses.Close();
    qryMeses.ParamByName(QStringLiteral("acodfornecedor")).SetAsInteger(CodFornecedor);
    qryMeses.ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    qryMeses.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheDay(IncMonth(Date(), 1 - MesesHistorico)));
    qryMeses.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(Date()));
    qryMeses.Open();
    QStringList meses, valores;
    PreencherMesesFicha(qryMeses, MesesHistorico, meses, valores);
    qrmMeses->Lines = meses;
    qrmValoresMeses->Lines = valores;
    qryMeses.Close();
}

void TqrFichaFornecedor::Visualizar(int CodFornecedor) {
    auto relatorio = std::make_unique<TqrFichaFornecedor>();
    relatorio->SetTitulo(QStringLiteral("FICHA DO FORNECEDOR"));
    ConfigurarImpressoraRelatorio(*relatorio, QString());
    relatorio->CodFornecedor = CodFornecedor;
    relatorio->PreviewModal();
    relatorio.reset();
    QApplication::processEvents();
}
