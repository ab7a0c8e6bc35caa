#include "repFaturaVantreck.h"

TqrFaturaVantreck::TqrFaturaVantreck() {
    UsarTransacaoRO(qryItems);
    qryItems.SQL().SetText(QStringLiteral("select p.acodproduto, p.adescricao, v.anome \n"
                                          "from produtos p inner join notas_items ni \n"
                                          "on(p.acodproduto = ni.acodproduto) \n"
                                          "inner join notas n on(ni.nota_id = n.id) \n"
                                          "inner join vendedores v on(n.acodvendedor = v.acodvendedor) \n"
                                          "where n.id = :id "));
    TQRBand* titulo = AddBand(rbTitle, 30, QStringLiteral("qrbTitulo"));
    Rotulo(*titulo, QString::fromUtf8("C I R C U L A R   D E   C O B R A N Ç A "), 0, 4, Largura, true, 16)->Alignment =
        Qt::AlignHCenter;

    DetailBand1 = AddBand(rbDetail, 470, QStringLiteral("DetailBand1"));
    TQRBand& B = *DetailBand1;
    const auto rotulo = [&](const char* Texto, qreal Left, qreal Top, qreal Width = 0, bool Negrito = true) {
        return Rotulo(B, QString::fromUtf8(Texto), Left, Top, Width, Negrito, 9);
    };
    const auto campo = [&](const char* Nome, qreal Left, qreal Top, qreal Width, bool Negrito = false) {
        return Campo(B, QLatin1String(Nome), Left, Top, Width, Negrito);
    };
    CabecalhoEmpresa(B, 0, QString());

    rotulo("FATURA", 0, 64);
    rotulo("NUMERO", 0, 80);
    campo("qrlNumeroFatura", 70, 80, 100);
    rotulo("VALOR R$", 0, 94);
    campo("qrlValorFatura", 70, 94, 100);
    rotulo("DUPLICATA", 200, 64);
    rotulo("NUMERO", 200, 80);
    rotulo("VALOR R$", 320, 80);
    rotulo("VENCIMENTO", 430, 80);
    Memo(B, QStringLiteral("qrmDuplicNumero"), 200, 94, 115, 16);
    Memo(B, QStringLiteral("qrmDuplicValor"), 320, 94, 100, 16)->Alignment = Qt::AlignRight;
    Memo(B, QStringLiteral("qrmDuplicVencimento"), 430, 94, 100, 16);
    B.AddShape(qrsHorLine, 0, 114, Largura, 1);

    Campos(B, 0, QString(),
           {{"Nome do Cliente:", "qrlNomeCliente", 0, 118, 140, 578},
            {"Endereço:", "qrlEnderecoCliente", 0, 132, 140, 330},
            {"Bairro:", "qrlBairro", 480, 132, 530, 188},
            {"Municipio:", "qrlMunicipioCliente", 0, 146, 140, 250},
            {"Estado:", "qrlUFCliente", 400, 146, 450, 40},
            {"CEP:", "qrlCEPCliente", 520, 146, 560, 100},
            {"Praça de Pagamento:", "qrlPracaPagtoCliente", 0, 160, 140, 250},
            {"Fone:", "qrlFoneCliente", 400, 160, 450, 200},
            {"Insc. CNPJ (MF) No.:", "qrlCGCCliente", 0, 174, 140, 250},
            {"Insc. C.G.F. No.:", "qrlCGFCliente", 400, 174, 510, 200},
            {"Ref:", "qrlReferencia", 0, 188, 140, 578}});
    B.AddShape(qrsHorLine, 0, 206, Largura, 1);

    const struct {
        const char* Rotulo;
        const char* Campo;
        qreal Top;
    } encargos[] = {
        {"Valor Parcela:", "qrlValorParcela", 212}, {"MULTA Atrazo:", "qrlMulta", 226},
        {"JUROS Mora:", "qrlJuros", 240},           {"Sub-Total:", "qrlSubTotal", 254},
        {"Desconto:", nullptr, 268},                {"TOTAL:", nullptr, 282},
        {"Vr Restante:", nullptr, 296},
    };
    for (const auto& e : encargos) {
        rotulo(e.Rotulo, 0, e.Top);
        rotulo("R$", 110, e.Top);
        if (e.Campo)
            campo(e.Campo, 130, e.Top, 100)->Alignment = Qt::AlignRight;
        else
            rotulo("______________", 130, e.Top, 100, false);
    }
    campo("qrlDiasAtrazo", 260, 212, 200);
    campo("qrlPercMulta", 260, 226, 200);
    campo("qrlPercJuros", 260, 240, 200);
    TQRMemo* aviso = Memo(B, QStringLiteral("qrmMensagem"), 0, 320, Largura, 32);
    aviso->Font = FonteRelatorio(10, true);
    rotulo("DATA DO PAGAMENTO:", 0, 364);
    rotulo("Em _______/_______/_______", 150, 364, 0, false);
    B.AddShape(qrsHorLine, 0, 420, 330, 1);
    rotulo("ASSINATURA COBRADOR", 0, 424, 330)->Alignment = Qt::AlignHCenter;
    B.AddShape(qrsHorLine, 388, 420, 330, 1);
    rotulo("ASSINATURA DO CLIENTE", 388, 424, 330)->Alignment = Qt::AlignHCenter;

    qrsdItens = AddSubDetail(QStringLiteral("qrsdItens"), qryItems);
    qrsdItens->Height = 15;
    qrsdItens->AddDBText(qryItems, QStringLiteral("ACODPRODUTO"), 0, 0, 120)->Font = FonteRelatorio(10);
    qrsdItens->AddDBText(qryItems, QStringLiteral("ADESCRICAO"), 130, 0, 588)->Font = FonteRelatorio(10);
    TQRBand* cabecalho = AddBand(rbGroupHeader, 36, QStringLiteral("qrbCabecalhoItens"));
    Rotulo(*cabecalho, QStringLiteral(" M A T E R I A L   C O M P R A D O "), 0, 2, Largura, true, 11)->Alignment =
        Qt::AlignHCenter;
    Rotulo(*cabecalho, QStringLiteral("CODIGO"), 0, 20, 0, true, 9);
    Rotulo(*cabecalho, QString::fromUtf8("DESCRICÃO"), 130, 20, 0, true, 9);
    qrsdItens->HeaderBand = cabecalho;

    qrbVendedor = AddBand(rbSummary, 24, QStringLiteral("qrbVendedor"));
    Rotulo(*qrbVendedor, QStringLiteral("Nome do Vendedor:"), 0, 6, 0, true, 9);
    Campo(*qrbVendedor, QStringLiteral("qrlNomeVendedor"), 130, 6, 400);
}

TqrFaturaVantreck::~TqrFaturaVantreck() {
    qryItems.Close();
    qryItems.SetTransaction(nullptr);
}
