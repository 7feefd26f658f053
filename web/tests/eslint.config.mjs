// ESLint for what ships of the page (web/start.js, web/lumarek.js) and for the page's
// tests, run by scripts/test-web.sh from web/ before the browsers:
//   tests/node_modules/.bin/eslint --config tests/eslint.config.mjs start.js lumarek.js tests
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['tests/node_modules/'] },
  js.configs.recommended,
  {
    // The page's front end, classic scripts: the first places the window drawn, the
    // other hands the engine its Module.
    files: ['start.js', 'lumarek.js'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'script', globals: { ...globals.browser } },
    // The page keeps the catch binding (catch (e)) that browsers before 2018 need.
    rules: { 'no-unused-vars': ['error', { caughtErrors: 'none' }] },
  },
  {
    // The tests run in Node, and hand the pages they drive functions that run there.
    files: ['tests/**/*.mjs'],
    languageOptions: { ecmaVersion: 2024, sourceType: 'module', globals: { ...globals.node, ...globals.browser } },
  },
];
