#include "repFichaVendedor.h"

#include <Math.h>
#include <SysUtils.h>
#include <uUtilidadesImpressao.h>

#include <QApplication>

namespace repFichaVendedor_impl {

constexpr qreal Largura = 718;
constexpr qreal AlturaLinha = 16;

TQRLabel* Rotulo(TQRBand& Banda, const QString& Texto, qreal Left, qreal Top, qreal Width = 0, bool Negrito = false) {
    TQRLabel* l = Banda.AddLabel(Texto, Left, Top, Width);
    l->Font = FonteRelatorio(11, Negrito);
    return l;
}

QString Traduzir(const QString& Codigo, std::initializer_list<std::pair<const char*, const char*>> Textos) {
    for (const auto& [codigo, texto] : Textos)
        if (Codigo == QLatin1String(codigo)) return QString::fromUtf8(texto);
    return Codigo;
}

}  // namespace repFichaVendedor_impl

TqrFichaVendedor::TqrFichaVendedor() {
    using namespace repFichaVendedor_impl;
    TQRBand* cabecalho = AddBand(rbColumnHeader, 22, QStringLiteral("ColumnHeaderBand1"));
    Rotulo(*cabecalho, QStringLiteral("DADOS CADASTRAIS DO VENDEDOR / CORRETOR"), 0, 3, Largura, true)->Alignment =
        Qt::AlignHCenter;
    cabecalho->AddShape(qrsHorLine, 0, 20, Largura, 1);
    DetailBand1 = AddBand(rbDetail, 10 * AlturaLinha + 8, QStringLiteral("DetailBand1"));
    DetailBand1->BeforePrint = [this](TQRBand&, bool&) { DetailBand1BeforePrint(); };
    const struct {
        const char* Rotulo;  // UTF-8
        const char* Coluna;
        qreal Left, Linha, LeftValor, Largura;
    } campos[] = {
        {"Código:", "ACODVENDEDOR", 0, 0, 60, 60},        {"Nome:", "ANOME", 130, 0, 180, 300},
        {"Apelido:", "AAPELIDO", 490, 0, 560, 158},       {"Tipo:", "ATIPO_VENDEDOR", 0, 1, 60, 100},
        {"CPF:", "ACPF", 170, 1, 210, 120},               {"CNPJ:", "ACGC", 340, 1, 390, 130},
        {"RG:", "ARG", 530, 1, 560, 158},                 {"Endereço:", "AENDERECO", 0, 3, 80, 330},
        {"Nº:", "NNUMERO", 420, 3, 450, 60},              {"CEP:", "ACEP", 580, 3, 620, 98},
        {"Bairro:", "ABAIRRO", 0, 4, 60, 290},            {"Município:", "ACIDADE", 360, 4, 450, 200},
        {"UF:", "AUF", 660, 4, 690, 28},                  {"Fone:", "AFONE", 0, 5, 50, 160},
        {"Whatsapp:", "WHATSAPP", 240, 5, 320, 160},      {"e-mail:", "AEMAIL", 0, 6, 60, 330},
        {"Comissão AV (%):", "NCOMISSAO", 0, 8, 130, 60}, {"Comissão AP (%):", "NCOMISSAO_PRAZO", 240, 8, 370, 60},
        {"Freq. pgto. comissões:", "FREQ_PGTO_FATURA", 460, 8, 620, 98},
    };
    for (const auto& c : campos) {
        Rotulo(*DetailBand1, QString::fromUtf8(c.Rotulo), c.Left, 2 + c.Linha * AlturaLinha, 0, true);
        FCampos << qMakePair(QString::fromLatin1(c.Coluna),
                             Rotulo(*DetailBand1, QString(), c.LeftValor, 2 + c.Linha * AlturaLinha, c.Largura));
    }
}

void TqrFichaVendedor::qrGenericoBeforePrint(bool& PrintReport) {
    qryDados.Close();
    qryDados.SQL().SetText(QStringLiteral("select * from vendedores where acodvendedor = :acodvendedor"));
    qryDados.ParamByName(QStringLiteral("acodvendedor")).SetAsInteger(Codigo);
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrFichaVendedor::DetailBand1BeforePrint() {
    using namespace repFichaVendedor_impl;
    for (const auto& [coluna, valor] : FCampos) {
        const TField& campo = qryDados.FieldByName(coluna);
        if (coluna == u"ACODVENDEDOR")
            valor->Caption = FormatFloat(QStringLiteral("000"), campo.AsInteger());
        else if (coluna == u"ATIPO_VENDEDOR")
            valor->Caption = Traduzir(campo.AsString(), {{"V", "Vendedor"}, {"C", "Corretor"}});
        else if (coluna == u"FREQ_PGTO_FATURA")
            valor->Caption =
                Traduzir(campo.AsString(), {{"Q", "Quinzenal"}, {"M", "Mensal"}, {"I", "Indeterminado"}});
        else if (coluna.startsWith(u"NCOMISSAO"))
            valor->Caption = FormatFloat(QStringLiteral("0.00"), campo.AsFloat());
        else if (coluna == u"ACEP")
            valor->Caption = campo.AsString().trimmed().isEmpty()
                                 ? QString()
                                 : AplicarMascara(QStringLiteral("#####-###;0; "), campo.AsString());
        else
            valor->Caption = campo.AsString().simplified();
    }
}

void TqrFichaVendedor::Visualizar(int Codigo) {
    auto relatorio = std::make_unique<TqrFichaVendedor>();
    relatorio->SetTitulo(QStringLiteral("FICHA DO VENDEDOR / CORRETOR"));
    ConfigurarImpressoraRelatorio(*relatorio, QString());
    relatorio->Codigo = Codigo;
    relatorio->PreviewModal();
    relatorio.reset();
    QApplication::processEvents();
}
