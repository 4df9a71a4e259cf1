// TeX to SVG with MathJax in node, the reference the formulatool tex benchmark is timed against.
//   node mathjax_tex_to_svg.js MATHJAX_FULL_FOLDER 'TEX'
const path = require('path');
const js = path.join(process.argv[2], 'js');
const {mathjax} = require(js + '/mathjax.js');
const {TeX} = require(js + '/input/tex.js');
const {SVG} = require(js + '/output/svg.js');
const {liteAdaptor} = require(js + '/adaptors/liteAdaptor.js');
const {RegisterHTMLHandler} = require(js + '/handlers/html.js');

const adaptor = liteAdaptor();
RegisterHTMLHandler(adaptor);
const document = mathjax.document('', {InputJax: new TeX(), OutputJax: new SVG({fontCache: 'local'})});
process.stdout.write(adaptor.innerHTML(document.convert(process.argv[3], {display: true})) + '\n');
